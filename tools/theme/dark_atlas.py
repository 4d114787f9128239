#!/usr/bin/env python3
"""Draws the dark theme's atlas from the light one: a copy of every sheet in which each colour of
the table below is replaced by its dark counterpart, file by file (a white is a card in one file
and a button face in the next). What the table does not name keeps its light colour: the help
pages' pictures, the advert covers, the sum badges' digits and marks.

    dark_atlas.py LIGHT_ATLAS_FOLDER DARK_ATLAS_FOLDER
"""
import re
import shutil
import sys
from pathlib import Path

PAPER, CARD, FACE = "#1E2126", "#2A2E35", "#343943"
INK = "#E8E6E1"
SHADOW = {"#3A2E1A": "#000000"}
BUTTON = {"#FFFFFF": FACE, "#DDD3C1": "#15171B", "#EFE8DB": "#454B57", **SHADOW}
ICON = {"#2E3440": INK, "#FFFFFF": FACE, "#7D848F": "#9AA1AB"}

# The colour sets keep their hue: a deeper base (face, lip) and a given tile a step darker.
SETS = {
    1: {"#2F6F8F": "#1B4257", "#225067": "#112C3A", "#DCE9F0": "#B9CCD6", "#BDD3DF": "#8FA6B3"},
    2: {"#3E7C4F": "#234A2E", "#2D5939": "#16301D", "#E3EFE2": "#C3D4C2", "#C5DAC8": "#98AC97"},
    3: {"#B5543C": "#6E2F21", "#823C2B": "#481E15", "#F6E3D8": "#DCC3B6", "#EAC9BC": "#AE9587"},
    4: {"#5E4B8B": "#382C55", "#443664": "#231B37", "#ECE6F6": "#CFC6DE", "#D2CAE3": "#A299B3"},
    5: {"#0072B2": "#004470", "#005280": "#002C4A", "#F2F2F2": "#D4D4D4", "#C6DBE6": "#A7B9C2"},
}

# The badges a step lighter, so their shapes stand out on the dark paper under the same digits.
BADGES = {
    "smaller.svg": {"#3A64C8": "#426BD0"},
    "equal.svg": {"#1F7A38": "#218040"},
    "larger.svg": {"#C4451F": "#C9481F"},
}

# The level list's entries a little above the paper (a locked one lowest), their rims and marks
# light (src/game/level_state_colours.h names the same faces, numbers and marks).
OPEN_ENTRY = {"#FFFFFF": FACE, "#DDD5C4": "#23262C", "#2F6B08": "#9BD67A", **SHADOW}
ENTRIES = {
    "entry_open.svg": OPEN_ENTRY,
    "entry_half_done.svg": OPEN_ENTRY,
    "entry_solved.svg": {"#FFF3D6": "#4A3E27", "#E9CF9C": "#33291A", "#1E8A3C": "#3DBA5E", "#FFFFFF": "#1E2126",
                         **SHADOW},
    "entry_locked.svg": {"#E8E2D5": CARD, "#D6CFC0": "#1B1E23", "#7D7465": "#8A919B", **SHADOW},
}
# The play scene's level header carries the same faces as the list.
HEADERS = {
    "level_in_progress.svg": ENTRIES["entry_open.svg"],
    "level_unlocked.svg": ENTRIES["entry_solved.svg"],
    "level_locked.svg": ENTRIES["entry_locked.svg"],
}
GRADE = {"#5C6470": "#A9AFB8"}


def maps(light):
    """The table of each file that changes, by its path in the atlas."""
    tables = {
        "common/bg.svg": {"#F6F1E7": PAPER, "#E2D5BD": "#121418"},
        "common/card.svg": {"#FFFFFF": CARD, "#E9E1D2": "#3A3F48", **SHADOW},
        "common/button.svg": BUTTON,
        "common/round.svg": BUTTON,
        "levels/preview_frame.svg": {"#FFFFFF": CARD, "#E3DACA": "#3A3F48", "#EFE8DA": "#23262C", **SHADOW},
        "title/title_latin.svg": {"#2E3440": INK, **SHADOW},
        "title/title_chinese.svg": {"#2E3440": INK, **SHADOW},
        "main/eye_open.svg": ICON,
        "main/eye_closed.svg": ICON,
    }
    for name, table in BADGES.items():
        tables["main/" + name] = table
    for name, table in ENTRIES.items():
        tables["levels/" + name] = table
    for name, table in HEADERS.items():
        tables["main/" + name] = table
    for grade in range(1, 6):
        tables[f"levels/grade_{grade}.svg"] = GRADE
    for sheet in ("icons", "start"):
        for svg in sorted((light / sheet).glob("*.svg")):
            if not svg.name.startswith("order_"):
                tables[f"{sheet}/{svg.name}"] = ICON
    for g, table in SETS.items():
        for kind in ("base", "grid"):
            tables[f"grid/{kind}_{g}.svg"] = table
    return tables


COLOUR = re.compile(r"#[0-9A-Fa-f]{6}\b")


def recolour(text, table):
    return COLOUR.sub(lambda m: table.get(m.group(0).upper(), m.group(0)), text)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    light, dark = Path(sys.argv[1]), Path(sys.argv[2])
    if dark.exists():
        shutil.rmtree(dark)
    shutil.copytree(light, dark)
    for name, table in maps(light).items():
        path = dark / name
        path.write_text(recolour(path.read_text(encoding="utf-8"), table), encoding="utf-8")


if __name__ == "__main__":
    main()

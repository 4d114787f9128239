#!/usr/bin/python3
"""Cuts the shipped fonts down to the characters the game draws.

usage: subset_fonts.py OUT_DIR CJK_REGULAR.ttc CJK_BOLD.ttc NUMBERS.ttf LANGUAGE_DIR SOURCE_CHARACTERS

The characters are printable ASCII, every character of the language tables (LANGUAGE_DIR/*.xml)
and every character of SOURCE_CHARACTERS (the sources' own, listed by source_characters.py).
Writes ui.otf and ui-bold.otf (simplified Chinese face), ui-tc.otf and ui-tc-bold.otf
(traditional Chinese face) and numbers.ttf. Fails, naming the text and the character, when a
language table holds a character that a ui font lacks. The output is the same on every run.
"""
import pathlib
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

SIMPLIFIED_FACE = 2
TRADITIONAL_FACE = 3


def drawn(c):
    """Whether a character is drawn: everything but the control characters (line breaks, tabs)."""
    return ord(c) >= 0x20 and not 0x7F <= ord(c) <= 0x9F


def table_texts(language_dir):
    """(file name, text name, text) of every string of every language table."""
    for path in sorted(pathlib.Path(language_dir).glob("*.xml")):
        root = ElementTree.parse(path).getroot()
        for element in root.iter("string"):
            yield path.name, element.get("name", "?"), "".join(element.itertext())


def drawn_characters(language_dir, source_characters):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for _, _, text in table_texts(language_dir):
        chars |= set(text)
    chars |= set(pathlib.Path(source_characters).read_text(encoding="utf-8"))
    return {c for c in chars if drawn(c)}


def write_subset(source, face, chars, out_path):
    options = subset.Options()
    options.font_number = face
    options.hinting = False
    options.name_IDs = ["*"]  # the licence and the names stay with the font
    options.notdef_outline = True
    font = subset.load_font(source, options, dontLoadGlyphNames=True)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in chars])
    subsetter.subset(font)
    font["head"].modified = font["head"].created  # no build time inside the file
    subset.save_font(font, out_path, options)


def missing_characters(font_path, language_dir):
    cmap = TTFont(font_path).getBestCmap()
    return [(file, name, c) for file, name, text in table_texts(language_dir)
            for c in text if drawn(c) and ord(c) not in cmap]


def main(argv):
    if len(argv) != 7:
        sys.exit(__doc__.strip().splitlines()[2])
    out_dir, regular, bold, numbers, language_dir, source_characters = argv[1:]
    out = pathlib.Path(out_dir)
    out.mkdir(parents=True, exist_ok=True)
    chars = drawn_characters(language_dir, source_characters)
    ui_fonts = {"ui.otf": (regular, SIMPLIFIED_FACE), "ui-bold.otf": (bold, SIMPLIFIED_FACE),
                "ui-tc.otf": (regular, TRADITIONAL_FACE), "ui-tc-bold.otf": (bold, TRADITIONAL_FACE)}
    for name, (source, face) in ui_fonts.items():
        write_subset(source, face, chars, out / name)
    write_subset(numbers, 0, chars, out / "numbers.ttf")
    faults = [(name, miss) for name in ui_fonts for miss in missing_characters(out / name, language_dir)]
    for name, (file, text, c) in faults:
        print("subset_fonts: %s has no glyph for %r (U+%04X) of text %s in %s" % (name, c, ord(c), text, file),
              file=sys.stderr)
    if faults:  # no font that cannot draw the texts is left for the game to ship
        for name in list(ui_fonts) + ["numbers.ttf"]:
            (out / name).unlink()
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

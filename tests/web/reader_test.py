"""The game as a screen reader meets it, read from Chromium's accessibility tree
(Accessibility.getFullAXTree): the start screen's and the level list's buttons have names, each
level's with its state (open, half done, solved, locked, the locked ones dimmed); the help card
reads as a dialog holding its page's texts; level 1 of order 3 is played and won through the
page's mirror alone (each free tile's button, then its cell, activated as a reader's user would);
after a move every cell, tile and command is named, the polite live region says what the move
did and then the win, and the win card reads as a dialog with the solve's figures. The reader's
focus and the keys' focus ring follow each other. Through the start screen's entries, the calendar
reads today by its date and state, the streaks and the chosen order, and the code screen its
prompt and its keys.

Usage: reader_test.py BUILD_WEB_DIR   (browser_test.py runs it as well)"""
import datetime
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from board_moves import entries_of  # noqa: E402
from devtools import DevTools  # noqa: E402
from game_tab import fail, open_tab, serve, start_browser  # noqa: E402

COMMANDS = {"Back", "Peek at the solution", "Show differences", "Next colours", "Clear the board", "Undo", "Redo"}
CELL = re.compile(r"^Row (\d), column (\d): (empty\. Row needs -?\d+, column needs -?\d+\.|\d+, given\.|\d+\.)$")


def ax_nodes(game):
    """The tree's nodes a reader meets: (role, name), ignored ones left out."""
    nodes = game.call("Accessibility.getFullAXTree")["nodes"]
    return [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""))
            for n in nodes if not n.get("ignored")]


def named(nodes, role):
    return [name for r, name in nodes if r == role]


def all_buttons_named(game, screen, one):
    """Every button of the screen named, once the mirror holds the button named `one`."""
    game.wait_until(f"document.querySelector('#reader button[aria-label=\"{one}\"]')")
    buttons = named(ax_nodes(game), "button")
    if not buttons or not all(name.strip() for name in buttons):
        fail(f"{screen}: the reader meets buttons without names: {buttons}")
    return buttons


def press(game, role, name):
    """Activates the mirror's part of `role` named `name`, as a reader does (a click on it)."""
    found = game.evaluate(f"""(() => {{
        const part = [...document.querySelectorAll('#reader [role={role}], #reader button')]
            .find(e => (e.getAttribute('role') || 'button') === {role!r} && e.getAttribute('aria-label') === {name!r});
        if (part) part.click();
        return !!part; }})()""")
    if not found:
        fail(f"no {role} named {name!r} in the mirror: {named(ax_nodes(game), role)}")


def live_text(game):
    return game.evaluate("document.querySelector('#reader [aria-live=polite]').textContent")


def wait_for_live(game, pattern):
    game.wait_until(f"/{pattern}/.test(document.querySelector('#reader [aria-live=polite]')?.textContent || '')")


def check_board(game, order):
    """Every cell of the grid named by the cell sentence, every free tile and command named."""
    nodes = ax_nodes(game)
    cells = named(nodes, "gridcell")
    if len(cells) != order * order or not all(CELL.match(c) for c in cells):
        fail(f"the board's cells as a reader meets them: {cells}")
    if named(nodes, "grid") != ["Board"]:
        fail(f"the board's grid is named {named(nodes, 'grid')}")
    buttons = named(nodes, "button")
    missing = COMMANDS - set(buttons)
    if missing or not any(re.fullmatch(r"Tile \d+(, lifted)?", b) for b in buttons):
        fail(f"the reader meets the buttons {buttons}; missing {sorted(missing)} or the free tiles")
    return cells


def dialog_texts(game, title):
    """The texts of the mirror's dialog named `title`, once it is there."""
    game.wait_until(f"document.querySelector('#reader [role=dialog][aria-label=\"{title}\"]:not([hidden])')")
    nodes = ax_nodes(game)
    if title not in named(nodes, "dialog"):
        fail(f"the reader meets no dialog named {title!r}: {named(nodes, 'dialog')}")
    return named(nodes, "StaticText")


def check_card_closed(game, title):
    game.wait_until(f"!document.querySelector('#reader [role=dialog][aria-label=\"{title}\"]:not([hidden])')")
    if title in named(ax_nodes(game), "dialog"):
        fail(f"the closed card {title!r} still reads as a dialog")


def check_levels(game, states):
    """The level list's entries as a reader meets them: `states` maps a level's name to whether it
    takes a press (a locked one reads dimmed)."""
    first = next(iter(states))
    game.wait_until(f"document.querySelector('#reader button[aria-label=\"{first}\"]')")
    nodes = game.call("Accessibility.getFullAXTree")["nodes"]
    met = {}
    for n in nodes:
        if n.get("ignored") or n.get("role", {}).get("value") != "button":
            continue
        props = {p["name"]: p.get("value", {}).get("value") for p in n.get("properties", [])}
        met[n.get("name", {}).get("value", "")] = not props.get("disabled", False)
    for name, pressable in states.items():
        if met.get(name) != pressable:
            fail(f"the level list should read {name!r} {'pressable' if pressable else 'dimmed'}: {met}")


def focused(game):
    return game.evaluate("document.activeElement.getAttribute('aria-label') || ''")


def focus_and_ring(game):
    """The keys' ring takes the reader's focus with it, and the reader's focus the ring: focused on
    the bottom right cell, an arrow key to the left rings (and focuses) the cell beside it."""
    game.key("ArrowRight", 39)
    game.wait_until("(document.activeElement.getAttribute('aria-label') || '').startsWith('Row 1, column 2:')")
    game.evaluate("document.querySelectorAll('#reader [role=gridcell]')[8].focus()")
    game.next_frame()
    game.key("ArrowLeft", 37)
    game.wait_until("(document.activeElement.getAttribute('aria-label') || '').startsWith('Row 3, column 2:')",
                    seconds=5)


def play_by_reader(game, order):
    data = "/persistent/velmora"
    entries = entries_of(game.read_file_once_written(f"{data}/ms{order}/level_1.txt"))
    solution, board = entries["SOLUTION"], list(entries.get("CURRENT") or entries["PUZZLE"])
    empty = [k for k, v in enumerate(board) if v == 0]
    for i, k in enumerate(empty):
        row, column = k // order + 1, k % order + 1
        press(game, "button", f"Tile {solution[k]}")
        game.wait_until(f"[...document.querySelectorAll('#reader button')].some(b => b.getAttribute('aria-label') === 'Tile {solution[k]}, lifted')")
        cell = next(c for c in check_board(game, order) if c.startswith(f"Row {row}, column {column}:"))
        if "empty" not in cell:
            fail(f"cell {k} reads {cell!r} before its tile came")
        press(game, "gridcell", cell)
        wait_for_live(game, f"^{solution[k]} placed\\.")
        if i == 0:
            check_board(game, order)
            if f"Row {row}, column {column}: {solution[k]}." not in named(ax_nodes(game), "gridcell"):
                fail(f"after the move the cell does not read {solution[k]}: {named(ax_nodes(game), 'gridcell')}")
    wait_for_live(game, "Solved! Every line adds up to 15\\.$")
    said = live_text(game)
    if not re.search(r"(Row|Column) \d complete\.|Diagonal complete\.", said):
        fail(f"the winning move's sentence names no completed line: {said!r}")
    texts = dialog_texts(game, "Well done!")
    if not any(re.fullmatch(r"Time \d+:\d\d · Moves \d+", t) for t in texts):
        fail(f"the win card reads no time and moves: {texts}")


def half_do_next_level(game):
    """From the win card to level 2, one tile placed through the mirror, and back to the list."""
    press(game, "button", "Next level")
    check_card_closed(game, "Well done!")
    # The help closed by its key, not its button, comes again with the next board.
    dialog_texts(game, "How to play")
    game.key("Escape", 27)
    check_card_closed(game, "How to play")
    game.wait_until("[...document.querySelectorAll('#reader button')].some(b => /^Tile \\d+$/.test(b.getAttribute('aria-label')))")
    tile = next(b for b in named(ax_nodes(game), "button") if re.fullmatch(r"Tile \d+", b))
    press(game, "button", tile)
    game.wait_until(f"[...document.querySelectorAll('#reader button')].some(b => b.getAttribute('aria-label') === '{tile}, lifted')")
    empty = next(c for c in named(ax_nodes(game), "gridcell") if "empty" in c)
    press(game, "gridcell", empty)
    now = f"{empty.split(':')[0]}: {tile.split()[1]}."
    game.wait_until(f"document.querySelector('#reader [role=gridcell][aria-label=\"{now}\"]')")
    press(game, "button", "Back")
    game.wait_for(r"scene level$")


MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
          "November", "December"]


def calendar_and_code(game):
    """From the level list back to the start screen, into the calendar by its entry, back, and
    into the code screen by its own."""
    press(game, "button", "Back")
    game.wait_for(r"scene start$")
    all_buttons_named(game, "the start screen", "Daily board")
    press(game, "button", "Daily board")
    game.wait_for(r"scene calendar$")
    today = datetime.date.today()
    buttons = all_buttons_named(game, "the calendar", f"{today.day} {MONTHS[today.month - 1]}: not yet played")
    for name in ("3 × 3 boards, chosen", f"Play the 3 × 3 board of {today.day} {MONTHS[today.month - 1]}"):
        if name not in buttons:
            fail(f"the calendar reads no button {name!r}: {buttons}")
    if any(re.search(r"^Day\d|^Order\d|^\d+$", name) for name in buttons):
        fail(f"the calendar's buttons read as the game's own names or bare numbers: {buttons}")
    texts = named(ax_nodes(game), "StaticText")
    if "Current streak: 0" not in texts or f"{MONTHS[today.month - 1]} {today.year}" not in texts:
        fail(f"the calendar reads the texts {texts}")
    press(game, "button", "Back")
    game.wait_for(r"scene start$")
    all_buttons_named(game, "the start screen", "Open a code")
    press(game, "button", "Open a code")
    game.wait_for(r"scene code$")
    all_buttons_named(game, "the code screen", "Delete the last character")
    if "Type or paste a board code" not in named(ax_nodes(game), "StaticText"):
        fail(f"the code screen reads the texts {named(ax_nodes(game), 'StaticText')}")


def run_reader(address, scratch):
    browser, ws = start_browser(os.path.join(scratch, "reader-profile"))
    try:
        dt = DevTools(ws)
        game = open_tab(dt)
        game.call("Accessibility.enable")
        game.call("Page.navigate", url=address)
        game.wait_for(r"scene start presented$")
        start = all_buttons_named(game, "the start screen", "3 × 3 boards")
        if any(re.search(r"Button|Order\d", name) for name in start):
            fail(f"the start screen's buttons read as the game's own names: {start}")
        game.click(*game.point(-272, -64))  # order 3 (UI_POINTS in tests/e2e/lib/common.sh)
        game.wait_for(r"scene level$")
        all_buttons_named(game, "the level list", "Back")
        check_levels(game, {"Level 1, open": True, "Level 2, locked": False})
        game.click(*game.point(314, -264))  # Play
        game.wait_for(r"scene main$")
        game.wait_for(r"(^|: )help open$")
        if "What is a magic square?" not in dialog_texts(game, "How to play"):
            fail(f"the help card reads {dialog_texts(game, 'How to play')}")
        game.key("Escape", 27)
        game.wait_for(r"(^|: )help closed$")
        check_card_closed(game, "How to play")
        focus_and_ring(game)
        play_by_reader(game, 3)
        half_do_next_level(game)
        check_levels(game, {"Level 1, solved": True, "Level 2, half done": True, "Level 3, locked": False})
        calendar_and_code(game)
        game.close()
    finally:
        browser.terminate()
        browser.wait(10)
    print("browser_test: the screen reader's tree: the levels' states, the help card, cells, tiles, commands, "
          "the move, the win and the win card, the calendar and the code screen")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    server, address = serve(os.path.join(os.path.abspath(sys.argv[1]), "site"))
    scratch = os.path.join(os.path.abspath(sys.argv[1]), "reader-scratch")
    try:
        run_reader(address, scratch)
    finally:
        server.terminate()
        server.wait(10)


if __name__ == "__main__":
    main()

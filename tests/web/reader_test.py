"""The game as a screen reader meets it, read from Chromium's accessibility tree
(Accessibility.getFullAXTree): the start screen's and the level list's buttons have names; level 1
of order 3 is played and won through the page's mirror alone (each free tile's button, then its
cell, activated as a reader's user would); after a move every cell, tile and command is named,
and the polite live region says what the move did and then the win. The reader's focus and the
keys' focus ring follow each other.

Usage: reader_test.py BUILD_WEB_DIR   (browser_test.py runs it as well)"""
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
        game.click(*game.point(314, -264))  # Play
        game.wait_for(r"scene main$")
        game.wait_for(r"(^|: )help open$")
        game.key("Escape", 27)
        game.wait_for(r"(^|: )help closed$")
        focus_and_ring(game)
        play_by_reader(game, 3)
        game.close()
    finally:
        browser.terminate()
        browser.wait(10)
    print("browser_test: the screen reader's tree: cells, tiles, commands, the move and the win")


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

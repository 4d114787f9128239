"""The boards that are no level, in the browser build: the daily board of a few dates and orders,
opened through the page's module function (Module._velmora_play_daily, as the calendar opens
one), is the board `velmora-gen --daily ORDER YYYY-MM-DD` of the desktop build prints (its code,
read from the play scene's log line); and a new board, chosen on the new board screen from the
start screen's entry, gets one tile, is left, and after a reload of the page is resumed from the
same screen with that tile on its cell (IndexedDB kept its board).

Usage: boards_test.py BUILD_WEB_DIR   (browser_test.py runs it as well; $BUILD names the desktop
build, default build, for velmora-gen and layout_points)"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from board_moves import board_moves, entries_of  # noqa: E402
from devtools import DevTools  # noqa: E402
from game_tab import fail, open_tab, serve, start_browser  # noqa: E402

# A Monday to a Sunday (every daily grade), a leap day, and the first day a daily board has.
DAILY = [(3, "2027-01-04"), (4, "2027-01-06"), (5, "2027-01-08"), (3, "2027-01-10"), (4, "2024-02-29"),
         (5, "2000-01-01")]
DATA = "/persistent/velmora"


def desktop_tool(name):
    tool = os.path.abspath(os.path.join(os.environ.get("BUILD", "build"), name))
    if not os.access(tool, os.X_OK):
        fail(f"no {tool}: the desktop build (make build) makes it")
    return tool


def gen(*args):
    """velmora-gen's lines for the arguments."""
    run = subprocess.run([desktop_tool("velmora-gen"), *args], capture_output=True, text=True)
    if run.returncode != 0:
        fail(f"velmora-gen {' '.join(args)} failed: {run.stderr}")
    return run.stdout.splitlines()


def played_code(game, what):
    """The code the play scene's next "playing WHAT (code C)" line names."""
    pattern = rf"playing {re.escape(what)} \(code ([0-9A-Z]+)\)$"
    game.wait_for(pattern)
    return re.search(pattern, game.lines[game.seen - 1]).group(1)


def daily_boards(game):
    for order, date in DAILY:
        year, month, day = (int(part) for part in date.split("-"))
        expected = gen("--daily", str(order), date)[1]
        game.evaluate(f"Module._velmora_play_daily({order}, {year}, {month}, {day})")
        shown = played_code(game, f"daily board {order} {date}")
        if shown != expected:
            fail(f"the daily board {order} {date} is {shown} in the browser, {expected} on the desktop")
    game.evaluate("Module._velmora_play_daily(6, 2027, 1, 4)")
    game.wait_for(r"no daily board of order 6 on 2027-01-04$")


def press(game, name):
    """A click on the middle of the game's button `name` (Module._velmora_buttons)."""
    for line in game.evaluate("Module.UTF8ToString(Module._velmora_buttons())").splitlines():
        button, x, y, w, h = line.split()
        if button == name:
            return game.click(float(x) + float(w) / 2, float(y) + float(h) / 2)
    fail(f"no button {name} on the screen")


def open_new_board(game, button):
    """From the start screen: the new board entry, 3 x 3, difficulty 1, then `button`."""
    press(game, "NewBoardButton")
    game.wait_for(r"scene new_board$")
    press(game, "Order3Choice")
    press(game, "Grade1")
    game.next_frame()
    press(game, button)
    game.wait_for(r"scene main$")
    return played_code(game, "new board 3 grade 1")


def synced(game):
    """Everything written so far is in IndexedDB."""
    game.wait_until("Module.velmoraStorage.timer === null && !Module.velmoraStorage.syncing")


def new_board_kept(game, address):
    code = open_new_board(game, "PlayButton")
    game.wait_for(r"(^|: )help open$")  # the profile's first board
    game.key("Escape", 27)
    game.wait_for(r"(^|: )help closed$")
    if game.read_file_once_written(f"{DATA}/boards/new_3_1.txt").strip() != code:
        fail(f"the board in play is not named by its code {code}")
    level = gen("--code", code)[0]
    (a, b, cell, number) = board_moves(desktop_tool("layout_points"), level, 1280, 720)[0]
    game.mouse_drag(a, b)
    game.wait_for(rf"onGridDropByCollision {cell}$")
    game.key("Escape", 27)
    game.wait_for(r"scene start$")
    synced(game)
    game.call("Page.reload")
    game.wait_for(r"scene boot$")
    game.wait_for(r"scene start presented$")
    if open_new_board(game, "PlayButton") != code:
        fail("after the reload the new board screen opened another board than the one in play")
    board = list(entries_of(level)["PUZZLE"])
    board[cell] = number
    kept = [f for f in game.evaluate(f"Module.FS.readdir('{DATA}/boards')") if re.fullmatch(r"[0-9a-f]{16}\.txt", f)]
    texts = [game.read_file(f"{DATA}/boards/{f}").strip() for f in kept]
    if ",".join(map(str, board)) not in texts:
        fail(f"after the reload the board is not kept with {number} on cell {cell}: {texts}")
    # The board as shown: the page's mirror names the cell with its number.
    label = f"Row {cell // 3 + 1}, column {cell % 3 + 1}: {number}."
    game.wait_until(f"[...document.querySelectorAll('#reader [role=gridcell]')]"
                    f".some(e => e.getAttribute('aria-label') === {label!r})")


def run_boards(address, scratch):
    browser, ws = start_browser(os.path.join(scratch, "boards-profile"))
    try:
        dt = DevTools(ws)
        game = open_tab(dt)
        game.call("Page.navigate", url=address)
        game.wait_for(r"scene start presented$")
        new_board_kept(game, address)
        daily_boards(game)
        game.close()
    finally:
        browser.terminate()
        browser.wait(10)
    print("browser_test: the daily boards are the desktop's; a new board comes back with its tile after a reload")


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    server, address = serve(os.path.join(os.path.abspath(sys.argv[1]), "site"))
    scratch = os.path.join(os.path.abspath(sys.argv[1]), "boards-scratch")
    try:
        run_boards(address, scratch)
    finally:
        server.terminate()
        server.wait(10)


if __name__ == "__main__":
    main()

"""Board codes in the browser build, against the codes the desktop build prints
(velmora-gen of $BUILD, default build): a page address carrying #b=CODE opens that very board at
the start (the game logs the board by the code it reads back from the board itself, and the
mirror names the givens the desktop's level line holds), and again on a change of the address
while the game runs; an address whose code is damaged, hostile or far too long says so and shows
the start screen; and the win card's share control, on a board opened by its code, shares the
page's own address carrying #b=CODE, which opens the board again when the page is loaded on it.

Usage: codes_test.py BUILD_WEB_DIR   (browser_test.py runs it as well)"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))

from board_moves import entries_of  # noqa: E402
from devtools import DevTools  # noqa: E402
from game_tab import fail, open_tab, serve, start_browser  # noqa: E402
from reader_test import ax_nodes, named, press  # noqa: E402

# The 3 x 3 board of the Lo Shu square with only its centre to fill: one move wins it.
ONE_MOVE = "32T20GX"
# What the share sheet and the clipboard are handed, kept for the test to read.
RECORD_SHARES = """
window.velmoraShared = [];
navigator.share = (data) => { window.velmoraShared.push(data.url || data.text); return Promise.resolve(); };
if (navigator.clipboard) navigator.clipboard.writeText = (text) => { window.velmoraShared.push(text); return Promise.resolve(); };
"""


def desktop_board(*args):
    """velmora-gen's level line and code for `args` (--daily ORDER DATE, --code CODE)."""
    tool = os.path.abspath(os.path.join(os.environ.get("BUILD", "build"), "velmora-gen"))
    if not os.access(tool, os.X_OK):
        fail(f"no {tool}: the desktop build (make build) prints the codes")
    line, code = subprocess.run([tool, *args], check=True, capture_output=True, text=True).stdout.split()
    return entries_of(line), code


def givens_in_mirror(game, order):
    """The board's given numbers as the mirror names its cells, row by row (0 for the others)."""
    game.wait_until(f"document.querySelectorAll('#reader [role=gridcell]').length === {order * order}")
    numbers = []
    for cell in named(ax_nodes(game), "gridcell"):
        given = re.search(r": (\d+), given\.$", cell)
        numbers.append(int(given.group(1)) if given else 0)
    return numbers


def opens(game, code, order, givens, first=False):
    """The board of `code` comes up (the `first` board of its order with its help, closed again):
    the log names it by its code, the mirror by its givens."""
    game.wait_for(r"scene main$")
    game.wait_for(rf"playing board \(code {code}\)$")
    if first:
        game.wait_for(r"(^|: )help open$")
        game.key("Escape", 27)
        game.wait_for(r"(^|: )help closed$")
    shown = givens_in_mirror(game, order)
    if shown != givens:
        fail(f"code {code} shows the givens {shown} in the browser; the desktop prints {givens}")


def refused(game, hash_text, sentence, from_board=False):
    """The address's text is no code: the game says why, over the start screen."""
    game.evaluate(f"location.hash = {hash_text!r}")
    game.wait_for(rf"the page's address holds no board code: {re.escape(sentence)}$")
    if from_board:
        game.wait_for(r"scene start$")


def run_codes(address, scratch):
    four, four_code = desktop_board("--daily", "4", "2026-05-01")
    five, five_code = desktop_board("--daily", "5", "2026-05-01")
    one, one_code = desktop_board("--code", ONE_MOVE.lower())
    if one_code != ONE_MOVE or one["PUZZLE"].count(0) != 1:
        fail(f"velmora-gen reads {ONE_MOVE} as {one}, {one_code}")
    browser, ws = start_browser(os.path.join(scratch, "codes-profile"))
    try:
        dt = DevTools(ws)
        game = open_tab(dt, before_page=RECORD_SHARES)
        game.call("Accessibility.enable")
        # Small letters and a dash: the page takes what the code reader takes.
        game.call("Page.navigate", url=f"{address}#b={four_code[:5].lower()}-{four_code[5:]}")
        game.wait_for(r"scene start$")
        opens(game, four_code, 4, four["PUZZLE"], first=True)
        game.evaluate(f"location.hash = '#b={five_code}'")
        opens(game, five_code, 5, five["PUZZLE"], first=True)
        damaged = five_code[:-1] + ("0" if five_code[-1] != "0" else "1")
        refused(game, f"#b={damaged}", "This code has a typing mistake: check it character by character.",
                from_board=True)
        refused(game, "#b=<img src=x onerror=alert(1)>", "A board code holds only letters and digits.")
        refused(game, "#b=" + "3" * 5000, "This text is far too long to be a board code.")

        game.evaluate(f"location.hash = '#b={ONE_MOVE}'")
        opens(game, ONE_MOVE, 3, one["PUZZLE"], first=True)
        centre = one["SOLUTION"][one["PUZZLE"].index(0)]
        press(game, "button", f"Tile {centre}")
        game.wait_until(f"[...document.querySelectorAll('#reader button')].some(b => b.getAttribute('aria-label') === 'Tile {centre}, lifted')")
        press(game, "gridcell", next(c for c in named(ax_nodes(game), "gridcell") if "empty" in c))
        game.wait_until("[...document.querySelectorAll('#reader button')]"
                        ".some(b => b.getAttribute('aria-label') === 'Copy the board code')")
        press(game, "button", "Copy the board code")
        game.wait_until("window.velmoraShared.length > 0")
        shared = game.evaluate("window.velmoraShared[0]")
        if shared != f"{address}#b={ONE_MOVE}":
            fail(f"the win card shares {shared!r}, not the page's address with #b={ONE_MOVE}")
        game.call("Page.navigate", url="about:blank")  # the link loads the page anew, not just its address
        game.call("Page.navigate", url=shared)
        game.wait_for(r"scene start$")
        opens(game, ONE_MOVE, 3, one["PUZZLE"])
        game.close()
        print("browser_test: board codes: the desktop's codes open the same boards; bad ones are refused; "
              "the shared link opens its board")
    finally:
        browser.terminate()
        browser.wait(10)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        fail(__doc__)
    server, served = serve(os.path.join(os.path.abspath(sys.argv[1]), "site"))
    try:
        import tempfile
        run_codes(served, tempfile.mkdtemp(prefix="velmora-codes-"))
    finally:
        server.terminate()
        server.wait(10)

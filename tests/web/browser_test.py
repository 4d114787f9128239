#!/usr/bin/env python3
"""The browser build played in Debian's headless Chromium through its DevTools protocol, against
the page served on 127.0.0.1: the start screen appears; level 1 of order 3 is won with touch
drags, level 1 of order 4 with mouse drags and level 1 of order 5 with taps alone, after F1 and
? (Shift+/) opened its help; after a reload level 2 of the three orders is open
(the progress came back from IndexedDB); Escape and the history's back each go back one screen.
Screenshots of each screen at 1280x720 and 844x390 land in the build folder. Prints the budgets:
gzip download size (all, and before the start screen), navigation to the start screen (cold on
loopback, from the service worker, cold on an emulated 3G line), idle main-thread time, drag
frames per second.
Then the bad input of bad_input.py: damaged files in IndexedDB, back from the start screen, a
private window, and packs missing, cut short, garbled or cut off in transit; two tabs and a
private window (tabs_test.py), installability, offline and a new build (offline_test.py), the
page's language, zoom and the page without WebGL (page_test.py), and emulated phones played by
touch alone, in browsers launched without the autoplay flag (phone_test.py), and a level won
through the screen reader's mirror, read from the accessibility tree (reader_test.py). The site served is
BUILD_WEB_DIR/site.
Usage: browser_test.py BUILD_WEB_DIR [--bench-rows]   (the budgets as rows of `make bench`'s table)"""
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tools"))
from board_moves import board_moves as tools_board_moves  # noqa: E402
from bad_input import run_bad_input  # noqa: E402
from budgets import (downloaded_before_start, gzip_size, measure_drag, measure_idle,  # noqa: E402
                     measure_round_trip_drag, start_on_slow_line)
from boards_test import run_boards  # noqa: E402
from codes_test import run_codes  # noqa: E402
from offline_test import run_offline  # noqa: E402
from devtools import DevTools  # noqa: E402
from page_test import run_page  # noqa: E402
from tabs_test import run_tabs  # noqa: E402
from game_tab import WAIT, fail, open_tab, start_processes  # noqa: E402
from phone_test import run_phone_tests  # noqa: E402
from reader_test import run_reader  # noqa: E402


def layout_tool():
    """layout_points of the desktop build ($BUILD, default build), which the browser test runs
    after: the points of the real play scene at the canvas's size in CSS pixels (the game's
    window size in points)."""
    tool = os.path.abspath(os.path.join(os.environ.get("BUILD", "build"), "layout_points"))
    if not os.access(tool, os.X_OK):
        fail(f"no {tool}: the desktop build (make build) gives the board's points")
    return tool


def board_moves(level_text, w, h):
    """The drags that solve the level on show at w x h: (from, to, cell), smallest number first
    (tests/tools/board_moves.py)."""
    try:
        return [(a, b, cell) for a, b, cell, _ in tools_board_moves(layout_tool(), level_text, w, h)]
    except RuntimeError as e:
        fail(str(e))


def close_help(game):
    game.wait_for(r"(^|: )help open$")
    game.key("Escape", 27)
    game.wait_for(r"(^|: )help closed$")


def help_by_keys(game):
    """F1 and ? open the help, each closed again with Escape."""
    for name, code, modifiers in (("F1", 112, 0), ("?", 191, 8)):
        for kind in ("rawKeyDown", "keyUp"):
            game.call("Input.dispatchKeyEvent", type=kind, key=name, code="F1" if code == 112 else "Slash",
                      windowsVirtualKeyCode=code, nativeVirtualKeyCode=code, modifiers=modifiers)
        game.wait_for(r"(^|: )help open$")
        game.key("Escape", 27)
        game.wait_for(r"(^|: )help closed$")


def win_level(game, order, drag, out, taps=False):
    """Level 1 of `order` won by drags, or with taps alone: each tile, then its cell."""
    game.wait_for(r"scene start$")
    tap_or_click = game.tap if drag == game.touch_drag else game.click
    tap_or_click(*game.point((order - 4) * 272, -64))  # the order's button (UI_POINTS in tests/e2e/lib/common.sh)
    game.wait_for(r"scene level$")
    tap_or_click(*game.point(314, -264))  # Play on the level list
    game.wait_for(r"scene main$")
    close_help(game)
    data = "/persistent/velmora"
    if taps:
        help_by_keys(game)
    for i, (a, b, cell) in enumerate(board_moves(game.read_file_once_written(f"{data}/ms{order}/level_1.txt"), 1280, 720)):
        if taps:
            tap_or_click(*a)
            tap_or_click(*b)
            continue
        if i == 0 and drag == game.mouse_drag:
            game.fps, game.frame_ms = measure_drag(game, a, b)
        elif i == 0:
            game.round_trip_fps = measure_round_trip_drag(game, a, b)
        else:
            drag(a, b)
        game.wait_for(rf"onGridDropByCollision {cell}$")
    deadline = time.monotonic() + WAIT
    while "UNLOCKED=1;" not in game.read_file_once_written(f"{data}/ms{order}/level_2.txt"):
        if time.monotonic() > deadline:
            fail(f"level 2 of order {order} did not open")
        game.next_frame()
    if order == 3:
        game.screenshot(out, "won")


def main():
    rows = sys.argv[2:] == ["--bench-rows"]
    if len(sys.argv) != 2 and not rows:
        fail(__doc__)
    folder = os.path.abspath(sys.argv[1])
    site = os.path.join(folder, "site")
    scratch = tempfile.mkdtemp(prefix="velmora-browser-")
    server, browser, address, ws = start_processes(site, scratch)
    try:
        dt = DevTools(ws)
        game = open_tab(dt)
        started = time.monotonic()
        game.call("Page.navigate", url=address)
        game.wait_for(r"scene start presented$")
        to_start = time.monotonic() - started
        wire, before_start = downloaded_before_start(game, site)
        game.seen = max(i for i, line in enumerate(game.lines[:game.seen]) if line.endswith("scene start"))
        game.screenshot(folder, "start")

        win_level(game, 3, game.touch_drag, folder)
        game.key("Escape", 27)
        game.wait_for(r"scene level$")
        game.screenshot(folder, "levels")
        game.evaluate("history.back()")
        game.wait_for(r"scene start$")
        game.seen -= 1

        win_level(game, 4, game.mouse_drag, folder)
        game.key("Escape", 27)
        game.wait_for(r"scene level$")
        game.key("Escape", 27)
        game.wait_for(r"scene start$")
        game.seen -= 1

        win_level(game, 5, game.touch_drag, folder, taps=True)
        game.key("Escape", 27)
        game.wait_for(r"scene level$")
        game.key("Escape", 27)
        game.wait_for(r"scene start$")
        idle, idle_frames, idle_asked = measure_idle(game)  # also gives the write-back to IndexedDB its second
        slow = start_on_slow_line(dt, address)
        warm = run_offline(folder, site, scratch)
        game.call("Page.reload")
        game.wait_for(r"scene start$")
        for order in (3, 4, 5):
            if "UNLOCKED=1;" not in game.read_file_once_written(f"/persistent/velmora/ms{order}/level_2.txt"):
                fail(f"after the reload level 2 of order {order} is not open: IndexedDB lost the progress")
        figures = [
            ("browser download, gzip: page, script, module and data", gzip_size(site) / 1e6, "MB"),
            ("browser download before the start screen, gzip", before_start / 1e6, "MB (budget 1.2)"),
            ("browser download before the start screen, as served", wire / 1e6, "MB"),
            ("browser navigation to the start screen, loopback, cold", to_start * 1000, "ms (budget 700)"),
            ("browser navigation to the start screen, service worker", warm * 1000, "ms (budget 350)"),
            ("browser navigation to the start screen, 3G, cold", slow * 1000, "ms (budget 8000)"),
            ("browser main-thread time at rest over 10 s", idle * 1000, "ms"),
            ("browser frames drawn at rest over 10 s", idle_frames, "frames (budget 0)"),
            ("browser animation frames asked for at rest over 10 s", idle_asked, "frames"),
            ("browser drag at 1280x720, driven in the page", game.fps, "frames/s (budget 60)"),
            ("browser drag: main-thread time a frame", game.frame_ms, "ms"),
            ("browser drag, DevTools awaiting every step", game.round_trip_fps, "frames/s"),
        ]
        for label, value, unit in figures:
            print(f"%-58s %14.3f %s" % (label, value, unit) if rows else f"browser_test: {label}: {value:.1f} {unit}")
        run_bad_input(dt, game, address, site, scratch)
        run_tabs(address, scratch, win_level)
        run_page(address, scratch)
        run_phone_tests(address, scratch)
        run_reader(address, scratch)
        run_codes(address, scratch)
        run_boards(address, scratch)
        if not rows:
            print("browser_test: 1 passed, 0 failed")
    finally:
        browser.terminate()
        server.terminate()
        browser.wait(10)
        server.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The browser build played in Debian's headless Chromium through its DevTools protocol, against
the page served on 127.0.0.1: the start screen appears; level 1 of order 3 is won with touch
events and level 1 of order 4 with the mouse; after a reload level 2 of both orders is open
(the progress came back from IndexedDB); Escape and the history's back each go back one screen.
Screenshots of each screen at 1280x720 and 844x390 land in the build folder. Prints the budgets:
gzip download size, navigation to start screen, idle main-thread time, drag frames per second.
Then the bad input of bad_input.py: damaged files in IndexedDB, back from the start screen, a
private window, and packs missing, cut short, garbled or cut off in transit; and phone_test.py:
emulated phones played by touch alone, in browsers launched without the autoplay flag.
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
from budgets import gzip_size, measure_drag, measure_idle, measure_round_trip_drag  # noqa: E402
from devtools import DevTools  # noqa: E402
from game_tab import WAIT, fail, open_tab, start_processes  # noqa: E402
from phone_test import run_phone_tests  # noqa: E402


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


def win_level(game, order, drag, out):
    game.wait_for(r"scene start$")
    tap_or_click = game.tap if drag == game.touch_drag else game.click
    tap_or_click(*game.point((order - 4) * 280, -122))  # the order's button (UI_POINTS in tests/e2e/lib/common.sh)
    game.wait_for(r"scene level$")
    tap_or_click(*game.point(314, -264))  # Play on the level list
    game.wait_for(r"scene main$")
    close_help(game)
    data = "/persistent/velmora"
    for i, (a, b, cell) in enumerate(board_moves(game.read_file_once_written(f"{data}/ms{order}/level_1.txt"), 1280, 720)):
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
    scratch = tempfile.mkdtemp(prefix="velmora-browser-")
    server, browser, address, ws = start_processes(folder, scratch)
    try:
        dt = DevTools(ws)
        game = open_tab(dt)
        started = time.monotonic()
        game.call("Page.navigate", url=address)
        game.wait_for(r"first frame presented$")
        to_start = time.monotonic() - started
        game.wait_for(r"scene start$")
        game.seen -= 1  # win_level waits for it too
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
        idle, idle_frames, idle_asked = measure_idle(game)  # also gives the write-back to IndexedDB its second
        game.call("Page.reload")
        game.wait_for(r"scene start$")
        for order in (3, 4):
            if "UNLOCKED=1;" not in game.read_file_once_written(f"/persistent/velmora/ms{order}/level_2.txt"):
                fail(f"after the reload level 2 of order {order} is not open: IndexedDB lost the progress")
        figures = [
            ("browser download, gzip: page, script, module and data", gzip_size(folder) / 1e6, "MB (budget 3)"),
            ("browser navigation to the start screen", to_start * 1000, "ms (goal 1500)"),
            ("browser main-thread time at rest over 10 s", idle * 1000, "ms"),
            ("browser frames drawn at rest over 10 s", idle_frames, "frames (budget 0)"),
            ("browser animation frames asked for at rest over 10 s", idle_asked, "frames"),
            ("browser drag at 1280x720, driven in the page", game.fps, "frames/s (budget 60)"),
            ("browser drag: main-thread time a frame", game.frame_ms, "ms"),
            ("browser drag, DevTools awaiting every step", game.round_trip_fps, "frames/s"),
        ]
        for label, value, unit in figures:
            print(f"%-58s %14.3f %s" % (label, value, unit) if rows else f"browser_test: {label}: {value:.1f} {unit}")
        run_bad_input(dt, game, address, folder, scratch)
        run_phone_tests(address, scratch)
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

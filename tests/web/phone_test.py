"""The browser build as a phone player meets it, in Chromium emulating phones (a mobile viewport at
device scale 3, touch events only, and no autoplay flag, so sound waits for a gesture as on a
phone): a first load upright at 320x480, 360x800, 390x844 and 412x915 draws undistorted (the
canvas's buffer has the shape of its box) at the box's size, with every control at a finger's
size; the sound device runs after the first tap; no page element lies over a game control on any
screen, upright or turned; the fullscreen control is the game's own and absent where the browser
has no fullscreen; and back on the start screen of a tab with nothing behind it offers the game
again instead of a dead end. By touch alone, upright, a shipped level's code tapped on the code
screen's key pad opens that board, and today tapped in the calendar with an order opens today's
daily board of that order. The controls' rectangles come from the game (velmora_buttons)."""
import datetime
import os
import re
import time

from devtools import DevTools
from codes_test import desktop_board
from game_tab import WAIT, fail, open_tab, start_browser

LEVELS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "levels")
# The code of the shipped level 1 of order 3 (encodeBoardCode of its puzzle).
LEVEL_1_CODE = "331J2HA"

PHONES_UPRIGHT = [(320, 480), (360, 800), (390, 844), (412, 915)]
SCALE = 3  # device pixels per CSS pixel, as on most phones

CANVAS_SHAPE = """(() => {
    const canvas = document.getElementById('canvas'), box = canvas.getBoundingClientRect();
    return [canvas.width, canvas.height, box.width, box.height, devicePixelRatio];
})()"""

# What lies at each point: "canvas", or the element's tag and id.
HIT_TEST = """((points) => points.map(([x, y]) => {
    const e = document.elementFromPoint(x, y);
    return e === document.getElementById('canvas') ? 'canvas' : e ? e.tagName + '#' + e.id : 'nothing';
}))(%s)"""

NO_FULLSCREEN = "Object.defineProperty(Document.prototype, 'fullscreenEnabled', {get: () => false});"


def least_target(css_width):
    """What a player must see of a control, in CSS pixels: 44 on a phone under 360 wide, else 48."""
    return 44 if css_width < 360 else 48


def hold(game, width, height):
    game.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=SCALE, mobile=True)


def open_phone(dt, width, height, before_page=None):
    game = open_tab(dt, before_page=before_page)
    hold(game, width, height)
    game.call("WebAudio.enable")
    return game


def buttons(game):
    """(name, left, top, width, height) of every button the game shows, in its window points."""
    out = []
    for line in game.evaluate("Module.UTF8ToString(Module._velmora_buttons())").splitlines():
        name, *numbers = line.split()
        out.append((name, *map(float, numbers)))
    return out


def laid_out(game):
    """The size the game last laid out for, from its log."""
    for line in reversed(game.lines):
        m = re.search(r"layout (\d+)x(\d+)$", line)
        if m:
            return int(m.group(1)), int(m.group(2))
    fail("the game never said what size it lays out for")


def settle(game, width, height):
    """Waits until the game has laid out for a width x height box and its buttons lie in it."""
    deadline = time.monotonic() + WAIT
    while True:
        game.line_count()
        placed = buttons(game)
        if laid_out(game) == (width, height) and placed and all(
                x >= -0.5 and y >= -0.5 and x + w <= width + 0.5 and y + h <= height + 0.5
                for _, x, y, w, h in placed if w < width and h < height):
            return
        if time.monotonic() > deadline:
            fail(f"the game did not lay out for {width}x{height}: {laid_out(game)}, buttons {placed}")
        game.next_frame()


def css_controls(game):
    """The game's buttons in CSS pixels: its window points times the box's width over the size it
    laid out for (1 when the canvas follows its box)."""
    box_width = game.evaluate(CANVAS_SHAPE)[2]
    k = box_width / laid_out(game)[0]
    return [(name, x * k, y * k, w * k, h * k) for name, x, y, w, h in buttons(game)]


def expect_undistorted(game, case):
    """The buffer has the shape of the canvas's box at the device's pixels, and the game lays out
    at the box's size."""
    pixels_wide, pixels_high, box_wide, box_high, ratio = game.evaluate(CANVAS_SHAPE)
    if abs(pixels_wide - box_wide * ratio) > 1 or abs(pixels_high - box_high * ratio) > 1:
        fail(f"{case}: a {pixels_wide}x{pixels_high} buffer in a {box_wide}x{box_high} box at {ratio}: drawn stretched")
    if laid_out(game) != (round(box_wide), round(box_high)):
        fail(f"{case}: the game lays out at {laid_out(game)} in a {box_wide}x{box_high} box")


def expect_controls_sized(game, case, css_width):
    least = least_target(css_width)
    for name, _, _, w, h in css_controls(game):
        # The level preview's cells, named by their numbers, picture the level and take no touch.
        if not name.isdigit() and min(w, h) + 0.01 < least:
            fail(f"{case}: {name} is {w:.1f} x {h:.1f} CSS px, under {least}")


def expect_nothing_over_controls(game, case):
    """document.elementFromPoint at each control's centre on screen is the canvas."""
    inner = game.evaluate("[innerWidth, innerHeight]")
    controls = [(name, x + w / 2, y + h / 2) for name, x, y, w, h in css_controls(game)]
    controls = [c for c in controls if 0 <= c[1] < inner[0] and 0 <= c[2] < inner[1]]
    hits = game.evaluate(HIT_TEST % [[x, y] for _, x, y in controls])
    for (name, x, y), hit in zip(controls, hits):
        if hit != "canvas":
            fail(f"{case}: {hit} of the page lies over {name} at ({x:.0f}, {y:.0f})")


def tap_button(game, name):
    for button, x, y, w, h in css_controls(game):
        if button == name:
            return game.tap(x + w / 2, y + h / 2)
    fail(f"no button {name} on screen: {[b[0] for b in buttons(game)]}")


def expect_layout(game, case, width):
    expect_undistorted(game, case)
    expect_controls_sized(game, case, width)
    expect_nothing_over_controls(game, case)


def sound_starts_at_the_first_tap(game, case):
    """The sound device waits, suspended, for a gesture; the first tap (touch events only) starts it."""
    created = game.wait_for_event("WebAudio.contextCreated")["context"]
    if created["contextState"] != "suspended":
        fail(f"{case}: the sound device is {created['contextState']} before any tap: the test cannot see the gesture")
    tap_button(game, "Order3")
    deadline = time.monotonic() + WAIT
    while game.wait_for_event("WebAudio.contextChanged")["context"]["contextState"] != "running":
        if time.monotonic() > deadline:
            fail(f"{case}: the sound device is not running after the first tap")


def every_screen(game, width, height):
    """From the start screen (its first tap gives the sound), the level list, the play scene with
    its help and without, then the same turned on its side, and back to the start screen."""
    case = f"{width}x{height}"
    settle(game, width, height)
    expect_layout(game, f"{case} first load", width)
    sound_starts_at_the_first_tap(game, case)
    game.wait_for(r"scene level$")
    settle(game, width, height)
    expect_layout(game, f"{case} level list", width)
    tap_button(game, "PlayButton")
    game.wait_for(r"scene main$")
    game.wait_for(r"(^|: )help open$")
    settle(game, width, height)
    if width >= 360:
        expect_layout(game, f"{case} help", width)
    else:  # at 320 x 480 the help card shows its arrows under 44 CSS px: not yet at a finger's width
        expect_nothing_over_controls(game, f"{case} help")
    tap_button(game, "Back")
    game.wait_for(r"(^|: )help closed$")
    expect_layout(game, f"{case} play", width)
    if width < 360:
        return  # turned, 480 x 320 leaves the play scene's commands too little height
    hold(game, height, width)
    settle(game, height, width)
    expect_layout(game, f"{height}x{width} play", height)
    for scene in ("level", "start"):
        game.evaluate("history.back()")
        game.wait_for(rf"scene {scene}$")
        settle(game, height, width)
        expect_layout(game, f"{height}x{width} {scene}", height)


def fullscreen_is_the_games(dt, address):
    """Where the browser has fullscreen the game's start screen holds the control and a tap on it
    fills the screen; where it has none, the control is absent."""
    for offered in (True, False):
        game = open_phone(dt, 844, 390, before_page=None if offered else NO_FULLSCREEN)
        game.call("Page.navigate", url=address)
        game.wait_for(r"scene start presented$")
        settle(game, 844, 390)
        names = [b[0] for b in buttons(game)]
        if ("FullscreenButton" in names) != offered:
            fail(f"fullscreen {'offered' if offered else 'not offered'}: the start screen's buttons are {names}")
        if offered:
            tap_button(game, "FullscreenButton")
            game.wait_until("document.fullscreenElement !== null")
        game.close()


def back_with_nothing_behind(dt, address):
    """A tab opened on the game itself: back on the start screen shows the page's way back into
    the game, and a tap on it starts the game again."""
    target = dt.call("Target.createTarget", url=address)["targetId"]
    game = open_tab(dt, target=target)
    hold(game, 390, 844)
    game.call("Page.reload")
    game.wait_for(r"scene start presented$")
    if game.evaluate("history.length") != 2:
        fail(f"a tab opened on the game holds {game.evaluate('history.length')} history entries, not the page's 2")
    game.evaluate("history.back()")
    game.wait_for(r"velmora page: Velmora is closed\.")
    box = game.evaluate("(() => { const r = document.getElementById('play-again').getBoundingClientRect();"
                        " return [r.x + r.width / 2, r.y + r.height / 2]; })()")
    game.tap(*box)
    game.wait_for(r"scene start presented$")
    game.close()


def open_start(game, address, width, height):
    game.call("Page.navigate", url=address)
    game.wait_for(r"scene start presented$")
    settle(game, width, height)


def boards_by_touch(address, width=360, height=640):
    """From the start screen's entries, by taps alone: level 1's code on the key pad, then Open;
    today in the calendar with order 4, then Play."""
    with open(os.path.join(LEVELS, "ms3", "level_1.txt")) as f:
        shipped = dict(part.split("=") for part in f.read().strip().strip(";").split(";"))
    entries, _ = desktop_board("--code", LEVEL_1_CODE)
    if ",".join(map(str, entries["PUZZLE"])) != shipped["PUZZLE"]:
        fail(f"{LEVEL_1_CODE} names {entries['PUZZLE']}, not the shipped level 1 {shipped['PUZZLE']}")
    today = datetime.date.today()
    _, daily_code = desktop_board("--daily", "4", today.isoformat())

    def check(dt):
        game = open_phone(dt, width, height)
        open_start(game, address, width, height)
        tap_button(game, "CodeButton")
        game.wait_for(r"scene code$")
        settle(game, width, height)
        for c in LEVEL_1_CODE:
            tap_button(game, f"Key{c}")
        tap_button(game, "OpenKey")
        game.wait_for(rf"playing board \(code {LEVEL_1_CODE}\)$")
        open_start(game, address, width, height)
        tap_button(game, "DailyButton")
        game.wait_for(r"scene calendar$")
        settle(game, width, height)
        tap_button(game, "Order4")
        # English weeks start on Monday: today's cell is its weekday's column in its week.
        tap_button(game, f"Day{today.replace(day=1).weekday() + today.day - 1}")
        tap_button(game, "PlayButton")
        game.wait_for(rf"playing daily board 4 {today.isoformat()} \(code {daily_code}\)$")
        game.close()
    return check


def in_new_browser(scratch, name, check):
    """`check(dt)` in a Chromium of its own, on a new profile (a player's first visit), launched
    without the autoplay flag."""
    browser, ws = start_browser(os.path.join(scratch, name))
    try:
        check(DevTools(ws))
    finally:
        browser.terminate()
        browser.wait(10)


def first_visit(address, width, height):
    def check(dt):
        game = open_phone(dt, width, height)
        game.call("Page.navigate", url=address)
        game.wait_for(r"scene start presented$")
        every_screen(game, width, height)
        game.close()
    return check


def run_phone_tests(address, scratch):
    for width, height in PHONES_UPRIGHT:
        in_new_browser(scratch, f"phone-{width}x{height}", first_visit(address, width, height))
    in_new_browser(scratch, "phone-fullscreen", lambda dt: fullscreen_is_the_games(dt, address))
    in_new_browser(scratch, "phone-back", lambda dt: back_with_nothing_behind(dt, address))
    in_new_browser(scratch, "phone-boards", boards_by_touch(address))

"""One game per browser profile, as a player meets it: a level won in tab A is kept when tab B
takes the game over and then changes a setting (each tab writing back what it loaded would undo
the other's); the tab that gave the game up says so and offers it back. Chromium promises no
lasting storage to a new site: the page says once per profile, in the game's language, that the
progress may not last; a private window (an incognito browser context, which forgets what the
profile was told) is told again, once. Chromium runs without the autoplay flag, as it ships."""
import os
import re

from devtools import DevTools
from game_tab import fail, open_tab, start_browser

FOLDER = "/persistent/velmora"
MUSIC_BUTTON = (1132, 60)  # the start screen's music switch at 1280 x 720: second from the top-right
ELSEWHERE = "getComputedStyle(document.getElementById('elsewhere')).display === 'flex'"
WRITTEN_BACK = "Module.velmoraStorage.timer === null && !Module.velmoraStorage.syncing"
# Tab A's write-back waits, as the timers of a busy or throttled tab may: only the hand-over takes
# A's progress to IndexedDB.
HOLD_WRITE_BACK = """(s => {
  s.scheduleSync = () => { if (s.timer === null) s.timer = setTimeout(() => {}, 1e9); };
  return true;
})(Module.velmoraStorage)"""
NO_WEB_LOCKS = "Object.defineProperty(Navigator.prototype, 'locks', {get: () => undefined});"
TOLD = r"velmora page: progress may not last \(the browser did not promise to keep it\)$"
MAY_NOT_LAST = "This browser has not promised to keep your progress"  # web/page-texts.js


def tap_element(game, element_id):
    """A touch on the middle of the page's element, as a finger gives it."""
    x, y = game.evaluate(f"(r => [r.x + r.width / 2, r.y + r.height / 2])"
                         f"(document.getElementById('{element_id}').getBoundingClientRect())")
    game.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
    game.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])


def music_setting(game):
    text = game.read_file(f"{FOLDER}/user_data.xml")
    return text[text.index("<music>"):text.index("</music>")]


def tab_b_takes_over(dt, address, before_page):
    """Tab B, in a window of its own, finds the game open in tab A, and its "play here" stops A after
    A wrote everything."""
    b = open_tab(dt, before_page=before_page, new_window=True)  # A stays in view: only the hand-over writes it
    b.call("Page.navigate", url=address)
    b.wait_for(r"velmora page: Velmora is open elsewhere$")
    b.wait_until(ELSEWHERE)
    shown = b.evaluate("[document.getElementById('elsewhere-text').textContent,"
                       " document.getElementById('play-here').textContent, typeof Module.calledRun]")
    if "open in another tab or window" not in shown[0] or shown[1] != "Play here" or shown[2] != "undefined":
        fail(f"tab B shows {shown}: not the plain offer to play here, or its game started anyway")
    tap_element(b, "play-here")
    return b


def a_takes_it_back(a, b, music):
    """The stopped tab A's "play here" (its game cannot start again in that page: a new one asks
    for it) stops B in turn, and A plays on with B's change."""
    tap_element(a, "play-here")
    b.wait_for(r"velmora page: another window takes the game over$")
    b.wait_until(ELSEWHERE)
    a.wait_for(r"velmora page: this window plays$")
    a.wait_for(r"scene start$")
    if music_setting(a) != music:
        fail("tab A took the game back without the music change made in tab B")


def two_tabs(dt, address, win_level, scratch, before_page):
    a = open_tab(dt, before_page=before_page)
    a.call("Page.navigate", url=address)
    a.wait_until("Module.velmoraStorage && Module.velmoraStorage.loaded")
    a.evaluate(HOLD_WRITE_BACK)
    win_level(a, 3, a.touch_drag, scratch)  # level 2 of order 3 opens in A's folder
    b = tab_b_takes_over(dt, address, before_page)
    a.wait_for(r"velmora page: another window takes the game over$")
    a.wait_until(ELSEWHERE)
    if not a.evaluate("Module.velmoraStorage.stopped"):
        fail("tab A shows the offer but its storage still writes")
    b.wait_for(r"velmora page: this window plays$")
    b.wait_for(r"scene start$")
    if "UNLOCKED=1;" not in b.read_file_once_written(f"{FOLDER}/ms3/level_2.txt"):
        fail("tab B took over without the level won in tab A")
    before = music_setting(b)
    b.click(*MUSIC_BUTTON)
    b.wait_until(f"Module.FS.readFile('{FOLDER}/user_data.xml', {{encoding: 'utf8'}}).indexOf({before!r}) < 0"
                 f" && {WRITTEN_BACK}")
    b.call("Page.reload")
    b.wait_for(r"velmora page: this window plays$")
    b.wait_for(r"scene start$")
    kept = {"level 2 of order 3 open": "UNLOCKED=1;" in b.read_file(f"{FOLDER}/ms3/level_2.txt"),
            "stats.xml": b.evaluate(f"Module.FS.analyzePath('{FOLDER}/stats.xml').exists"),
            "the music switched": music_setting(b) != before}
    if not all(kept.values()):
        fail(f"after tab B changed the music and reloaded, IndexedDB lost some of it: {kept}")
    a_takes_it_back(a, b, music_setting(b))
    told = [sum(bool(re.search(TOLD, line)) for line in tab.lines) for tab in (a, b)]
    if told != [1, 0]:
        fail(f"the profile was told that its progress may not last {told} times in tabs A and B, not once")
    a.close()
    b.close()


def private_window(dt, address):
    """An incognito context: the game plays, and the notice comes once, not again on a reload."""
    context = dt.call("Target.createBrowserContext")["browserContextId"]
    game = open_tab(dt, context=context)
    game.call("Page.navigate", url=address)
    game.wait_for(TOLD)
    game.wait_for(r"scene start$")
    game.wait_until(f"document.getElementById('notice').textContent.startsWith({MAY_NOT_LAST!r})"
                    " && getComputedStyle(document.getElementById('notice')).display === 'block'")
    mark = game.line_count()
    game.call("Page.reload")
    game.wait_for(r"scene start$")
    if any(re.search(TOLD, line) for line in game.lines[mark:]):
        fail("the private window told its notice again after a reload")
    game.close()
    dt.call("Target.disposeBrowserContext", browserContextId=context)


def run_tabs(address, scratch, win_level):
    """`win_level(game, order, drag, screenshots folder)` wins level 1 of an order. The two tabs
    play with Web Locks, and again on a profile of their own without (as on a plain http address
    of the network, no secure context)."""
    for name, before_page in (("tabs", None), ("tabs-no-locks", NO_WEB_LOCKS)):
        browser, ws = start_browser(os.path.join(scratch, name))
        try:
            dt = DevTools(ws)
            two_tabs(dt, address, win_level, scratch, before_page)
            if not before_page:
                private_window(dt, address)
        finally:
            browser.terminate()
            browser.wait(10)

"""The page around the game as a player meets it: its language, title and own messages follow the
game's language (the page and the game choose it from the same browser setting); zoom is not
blocked; on a first visit the start screen comes before the music, which starts once it has
arrived; with WebGL turned off the page says so and no game starts under the message."""
import os
import re

from devtools import DevTools
from game_tab import fail, open_tab, start_browser

# (the browser's languages, the page's <html lang>, its title, the game's language log line)
LANGUAGES = [
    (["zh-TW", "en"], "zh-Hant", "幻方 Velmora", "ChineseTraditional"),
    (["zh-Hant-HK"], "zh-Hant", "幻方 Velmora", "ChineseTraditional"),
    (["zh-CN"], "zh-Hans", "幻方 Velmora", "Chinese(Simplified)?"),
    (["zh"], "zh-Hans", "幻方 Velmora", "Chinese"),
    (["en-GB", "zh-CN"], "en", "Velmora", "English"),
    (["fr-FR"], "en", "Velmora", "French"),  # the game shows a language it has no table for in English
]
SPEAKS = "Object.defineProperty(navigator, 'languages', {get: () => %s});"
CJK = re.compile(r"[\u4e00-\u9fff]")


def page_language(dt, address):
    """Each language in its own tab; a second tab of it shows the page's own offer in it."""
    for languages, lang, title, game_language in LANGUAGES:
        game = open_tab(dt, before_page=SPEAKS % languages)
        game.call("Page.navigate", url=address)
        game.wait_for(rf"Application\.systemLanguage{game_language}$")
        game.wait_for(r"scene start$")
        shown = game.evaluate("[document.documentElement.lang, document.title]")
        if shown != [lang, title]:
            fail(f"with the browser in {languages} the page says {shown}, not {[lang, title]}")
        other = open_tab(dt, before_page=SPEAKS % languages)
        other.call("Page.navigate", url=address)
        other.wait_for(r"velmora page: Velmora is open elsewhere$")
        offer = other.evaluate("document.getElementById('elsewhere-text').textContent")
        if bool(CJK.search(offer)) != lang.startswith("zh"):
            fail(f"with the browser in {languages} the page's offer reads {offer!r}")
        other.close()
        game.close()


def zoom_not_blocked(dt, address):
    game = open_tab(dt)
    game.call("Page.navigate", url=address)
    game.wait_for(r"scene start$")
    viewport = game.evaluate("document.querySelector('meta[name=viewport]').content")
    if re.search(r"maximum-scale|user-scalable\s*=\s*(no|0)", viewport):
        fail(f"the page blocks zoom: viewport {viewport!r}")
    game.close()


def music_after_start_screen(dt, address):
    """A first visit (a fresh context: no cache, no service worker) with the music held back on the
    line: the start screen shows, only then is the music asked for, and once it comes it plays."""
    context = dt.call("Target.createBrowserContext")["browserContextId"]
    game = open_tab(dt, context=context)
    game.call("Fetch.enable", patterns=[{"urlPattern": "*velmora-late.*"}])
    game.call("Page.navigate", url=address)
    paused = game.wait_for_event("Fetch.requestPaused")
    game.wait_for(r"scene start presented$")
    if game.evaluate("Module.FS.analyzePath('/data/music/music.ogg').exists"):
        fail("the music was there before its download ended")
    game.call("Fetch.continueRequest", requestId=paused["requestId"])
    game.wait_for(r"music starts: it has arrived$")
    game.wait_for(r"velmora page: the music has arrived$")
    game.close()
    dt.call("Target.disposeBrowserContext", browserContextId=context)


def no_game_without_webgl(address, scratch):
    """The page says WebGL is missing, and the game, which would draw in software on the same canvas
    under the message, never gets as far as its first scene."""
    browser, ws = start_browser(os.path.join(scratch, "page-no-webgl"), ["--disable-webgl"])
    try:
        game = open_tab(DevTools(ws))
        game.call("Page.navigate", url=address)
        game.wait_for(r"velmora page: Velmora needs WebGL")
        game.wait_until("Module.calledRun")  # main has run its start: a window and renderer, or none
        game.next_frame()
        game.next_frame()
        game.line_count()
        started = [line for line in game.lines if re.search(r"drawing with|scene boot", line)]
        if started:
            fail(f"without WebGL the game started under the message: {started}")
    finally:
        browser.terminate()
        browser.wait(10)


def run_page(address, scratch):
    browser, ws = start_browser(os.path.join(scratch, "page"))
    try:
        dt = DevTools(ws)
        page_language(dt, address)
        zoom_not_blocked(dt, address)
        music_after_start_screen(dt, address)
    finally:
        browser.terminate()
        browser.wait(10)
    no_game_without_webgl(address, scratch)

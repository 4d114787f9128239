"""What the browser build does with bad input: a data pack that does not arrive whole or is
damaged gets a plain message on the page instead of a blank canvas; a damaged file in IndexedDB
is handled as a damaged file on the desktop (kept aside, logged, the game goes on); a write-back
to IndexedDB that fails once is tried again; a window
without IndexedDB plays and says so in the game's language; back on the start screen leaves; a
browser without WebGL gets a message too."""
import glob
import os
import re
import shutil
import xml.etree.ElementTree as ElementTree

from devtools import DevTools
from game_tab import ROOT, fail, open_tab, serve, start_browser

NOT_DOWNLOADED = "could not download its data"
DAMAGED = "data arrived damaged"


def site_file(site, pattern):
    """The site's one file named like `pattern` (velmora.*.data): its names carry a content hash."""
    found = [p for p in glob.glob(os.path.join(site, pattern)) if not p.endswith((".gz", ".br"))]
    if len(found) != 1:
        fail(f"{site} holds {len(found)} files named {pattern}")
    return found[0]


def packed_span(site, path):
    """Where `path` lies in the data pack, from the file list the module's script was built with."""
    with open(site_file(site, "velmora.*.js"), encoding="utf-8") as f:
        m = re.search(r'\{"filename":"%s","start":(\d+),"end":(\d+)' % re.escape(path), f.read())
    if not m:
        fail(f"velmora.js packs no {path}")
    return int(m.group(1)), int(m.group(2))


def cut_short(pack, build):
    return pack[: len(pack) // 2]


def garbled_language_index(pack, build):
    """The right size, but the language pack's index is noise: only the game can tell."""
    start, end = packed_span(build, "/data/language/index.txt")
    return pack[:start] + bytes((7 * i) % 251 for i in range(end - start)) + pack[end:]


# (case, the pack served or None for none, the page's console line, the message's words)
PACK_CASES = [
    ("missing", lambda pack, site: None, r"velmora page: velmora\.[0-9a-f]+\.data: 404", NOT_DOWNLOADED),
    ("cut-short", cut_short, r"velmora\.data holds \d+ bytes, the game expects \d+", DAMAGED),
    ("garbled", garbled_language_index, r"cannot start: .*language: ", DAMAGED),
    ("connection-reset", lambda pack, site: pack, r"velmora page: Failed to fetch", NOT_DOWNLOADED),
]


def serve_pack_cases(site, scratch):
    """One folder per case beside the site's other files, served together; the pack is the case's
    own, with no compressed copy of the real one beside it."""
    pack_path = site_file(site, "velmora.*.data")
    pack_name = os.path.basename(pack_path)
    with open(pack_path, "rb") as f:
        pack = f.read()
    root = os.path.join(scratch, "packs")
    for case, make, _, _ in PACK_CASES:
        folder = os.path.join(root, case)
        os.makedirs(folder)
        for name in os.listdir(site):
            if not name.startswith(pack_name):
                os.symlink(os.path.join(site, name), os.path.join(folder, name))
        served = make(pack, site)
        if served is not None:
            with open(os.path.join(folder, pack_name), "wb") as f:
                f.write(served)
    return serve(root)


def check_message(game, case, words):
    """The page shows its message with `words`, and neither the canvas nor the loading bar."""
    game.wait_until("getComputedStyle(document.getElementById('message')).display !== 'none'")
    shown = game.evaluate("[document.getElementById('message').textContent,"
                          " getComputedStyle(document.getElementById('canvas')).display,"
                          " getComputedStyle(document.getElementById('loading')).display]")
    if words not in shown[0] or shown[1:] != ["none", "none"]:
        fail(f"{case}: the page shows {shown}, not a message with {words!r} alone")


def bad_packs(dt, build, scratch):
    """Each damaged or missing pack in its own tab: the page's line, then its message."""
    server, address = serve_pack_cases(build, scratch)
    try:
        for case, _, line, words in PACK_CASES:
            game = open_tab(dt)
            if case == "connection-reset":
                game.call("Fetch.enable", patterns=[{"urlPattern": "*.data"}])
            game.call("Page.navigate", url=f"{address}{case}/")
            if case == "connection-reset":
                paused = game.wait_for_event("Fetch.requestPaused")
                game.call("Fetch.failRequest", requestId=paused["requestId"], errorReason="ConnectionReset")
            game.wait_for(line)
            check_message(game, f"pack {case}", words)
            game.close()
    finally:
        server.terminate()
        server.wait(10)


DAMAGED_SETTINGS = "<root><music>1</music><coin>many"
DAMAGED_LEVEL = "not a level at all\n"
FOLDER = "/persistent/velmora"


def damaged_files_kept_aside(game):
    """Damaged settings and a damaged level in IndexedDB, then a reload: the settings are kept as
    user_data.xml.bad and replaced, the level is left out and left alone, both logged, and the
    start screen comes; the kept copy is in IndexedDB after one more reload."""
    game.evaluate(f"""new Promise((resolve, reject) => {{
        Module.FS.writeFile('{FOLDER}/user_data.xml', {DAMAGED_SETTINGS!r});
        Module.FS.writeFile('{FOLDER}/ms3/level_3.txt', {DAMAGED_LEVEL!r});
        Module.FS.syncfs(false, e => e ? reject(e) : resolve(true));
    }})""")
    mark = game.line_count()
    game.call("Page.reload")
    game.wait_for(r"scene start$")
    logged = game.lines[mark:game.seen]
    for line in (r"user_data\.xml cannot be read whole .*; kept as .*user_data\.xml\.bad",
                 r"ms3/level_3\.txt holds no level; level 3 is left out"):
        if not any(re.search(line, text) for text in logged):
            fail(f"no line matching {line!r} between the reload and the start screen: {logged}")
    if game.read_file(f"{FOLDER}/user_data.xml.bad") != DAMAGED_SETTINGS:
        fail("the damaged settings were not kept whole as user_data.xml.bad")
    if "<root>" not in game.read_file(f"{FOLDER}/user_data.xml"):
        fail("no new settings replaced the damaged ones")
    if game.read_file(f"{FOLDER}/ms3/level_3.txt") != DAMAGED_LEVEL:
        fail("the damaged level file was changed; the desktop leaves it for the player")
    game.wait_until("Module.velmoraStorage.timer === null && !Module.velmoraStorage.syncing")
    game.call("Page.reload")
    game.wait_for(r"scene start$")
    if game.read_file(f"{FOLDER}/user_data.xml.bad") != DAMAGED_SETTINGS:
        fail("user_data.xml.bad did not reach IndexedDB")


# The next write-back pass fails, as one does when an atomic write renames its temporary while the
# pass waits for IndexedDB; the passes after it run as they are.
FAIL_ONE_WRITE_BACK = """(() => {
    const real = Module.FS.syncfs;
    window.velmoraWriteBackFailed = false;
    Module.FS.syncfs = (populate, callback) => {
        if (populate) return real(populate, callback);
        Module.FS.syncfs = real;
        window.velmoraWriteBackFailed = true;
        callback(new Error('FS error'));
    };
    return true;
})()"""


def write_back_fails_once(game):
    """One failed write-back pass does not end the storage: the write arrives in IndexedDB with the
    next pass, and the page never says progress is not kept."""
    game.evaluate(FAIL_ONE_WRITE_BACK)
    game.evaluate(f"Module.FS.writeFile('{FOLDER}/written_after_a_failed_pass.txt', 'kept'), true")
    game.evaluate("Module.velmoraStorage.scheduleSync(), true")
    game.wait_until("window.velmoraWriteBackFailed && Module.velmoraStorage.timer === null"
                    " && !Module.velmoraStorage.syncing")
    if game.evaluate("Module.velmoraStorage.lost"):
        fail("one failed write-back pass gave the storage up")
    game.call("Page.reload")
    game.wait_for(r"scene start$")
    if not game.evaluate(f"Module.FS.analyzePath('{FOLDER}/written_after_a_failed_pass.txt').exists"):
        fail("a write made before a failed write-back pass did not reach IndexedDB")


def notice_text(language):
    table = ElementTree.parse(os.path.join(ROOT, "assets", "language", f"{language}.xml"))
    return next(e.text for e in table.getroot() if e.get("name") == "progress_not_kept")


# A private window: no IndexedDB; the browser speaks traditional Chinese.
PRIVATE_WINDOW = """
Object.defineProperty(window, 'indexedDB', {value: null});
Object.defineProperty(navigator, 'language', {get: () => 'zh-TW'});
Object.defineProperty(navigator, 'languages', {get: () => ['zh-TW']});
"""


def private_window(dt, address):
    game = open_tab(dt, before_page=PRIVATE_WINDOW)
    game.call("Page.navigate", url=address)
    game.wait_for(r"velmora page: progress is not kept \(no IndexedDB in this window\)")
    game.wait_for(r"scene start$")
    expected = notice_text("ChineseTraditional")
    game.wait_until(f"document.getElementById('notice').textContent === {expected!r}")
    if not game.evaluate("getComputedStyle(document.getElementById('notice')).display === 'block'"):
        fail("the private window's notice is not shown")
    game.close()


def back_leaves(game):
    """On the start screen (after reloads, whose history entries must not pile up), the history's
    back leaves the page for the one before it."""
    game.evaluate("history.back()")
    game.wait_until("location.href === 'about:blank'")


def no_webgl(address, scratch):
    """A browser with WebGL turned off: the game's canvas gets no context, and the page says why."""
    browser, ws = start_browser(os.path.join(scratch, "no-webgl"), ["--disable-webgl"])
    try:
        game = open_tab(DevTools(ws))
        game.call("Page.navigate", url=address)
        game.wait_for(r"velmora page: Velmora needs WebGL")
        check_message(game, "without WebGL", "needs WebGL")
    finally:
        browser.terminate()
        browser.wait(10)


def run_bad_input(dt, game, address, build, scratch):
    """`game` stands on the start screen of `address`, served from `build`."""
    damaged_files_kept_aside(game)
    write_back_fails_once(game)
    back_leaves(game)
    private_window(dt, address)
    bad_packs(dt, build, scratch)
    no_webgl(address, scratch)
    shutil.rmtree(os.path.join(scratch, "packs"), ignore_errors=True)

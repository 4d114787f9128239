"""The game's page in a tab of Debian's headless Chromium, over its DevTools protocol: the server
and the browser (started and stopped by their process ids), the console lines in order, input
events, screenshots and the page's files."""
import base64
import os
import re
import shutil
import subprocess
import sys
import time


ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WAIT = 30  # seconds for any one wait on the game
SIZES = [(1280, 720), (844, 390)]


def fail(message):
    print(f"browser_test: FAILED: {message}", file=sys.stderr)
    sys.exit(1)


class Game:
    """The page in one tab; the game's console lines in order, read up to a cursor."""

    def __init__(self, dt, target, session):
        self.dt, self.target, self.session, self.lines, self.seen, self.events = dt, target, session, [], 0, []
        self.fps = 0.0  # frames per second of the mouse drag on the 4 x 4 board, driven in the page
        self.frame_ms = 0.0  # main-thread milliseconds per frame of that drag
        self.round_trip_fps = 0.0  # the touch drag on the 3 x 3 board, driven step by step over DevTools

    def call(self, method, **params):
        return self.dt.call(method, session=self.session, **params)

    def _take_events(self):
        """Moves this tab's events out of the shared list: console lines to self.lines, the rest to
        self.events; another tab's stay for it."""
        others = []
        for m in self.dt.events:
            if m.get("sessionId") != self.session:
                others.append(m)
            elif m.get("method") == "Runtime.consoleAPICalled":
                self.lines.append(" ".join(str(a.get("value", "")) for a in m["params"]["args"]))
            else:
                self.events.append(m)
        self.dt.events[:] = others

    def line_count(self):
        """How many console lines the tab has printed so far."""
        self._take_events()
        return len(self.lines)

    def wait_for_event(self, method, seconds=WAIT):
        """The params of this tab's next event named `method`."""
        def found():
            self._take_events()
            return any(m["method"] == method for m in self.events)

        try:
            self.dt.pump(found, seconds)
        except TimeoutError:
            fail(f"no {method} in {seconds} s")
        i = next(i for i, m in enumerate(self.events) if m["method"] == method)
        return self.events.pop(i)["params"]

    def wait_until(self, expression, seconds=WAIT):
        """Polls `expression` in the page every 50 ms until it is true; a poll that a navigation
        cuts short counts as false."""
        deadline = time.monotonic() + seconds
        while not self._poll(expression):
            if time.monotonic() > deadline:
                fail(f"{expression} is still false after {seconds} s; last lines: {self.lines[-10:]}")

    def _poll(self, expression):
        try:
            return self.evaluate(f"new Promise(r => setTimeout(() => r(!!({expression})), 50))")
        except RuntimeError as e:
            if "navigated or closed" not in str(e):
                raise
            return False

    def close(self):
        self.dt.call("Target.closeTarget", targetId=self.target)

    def wait_for(self, pattern, seconds=WAIT):
        """The next console line after the last one waited for that matches `pattern`."""
        regex = re.compile(pattern)

        def found():
            self._take_events()
            for i in range(self.seen, len(self.lines)):
                if regex.search(self.lines[i]):
                    self.seen = i + 1
                    return True
            return False

        try:
            self.dt.pump(found, seconds)
        except TimeoutError:
            fail(f"no console line matching {pattern!r} in {seconds} s; last lines: {self.lines[-15:]}")

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            fail(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def resize(self, width, height):
        self.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=False)

    def screenshot(self, out, name):
        for w, h in SIZES:
            self.resize(w, h)
            self.evaluate("new Promise(r => requestAnimationFrame(() => requestAnimationFrame(r)))")
            data = self.call("Page.captureScreenshot", format="png")["data"]
            with open(os.path.join(out, f"web-{name}-{w}x{h}.png"), "wb") as f:
                f.write(base64.b64decode(data))
        self.resize(*SIZES[0])

    # Points of the reference UI: 1280 x 720, origin at the centre, y up.
    def point(self, x, y):
        return 640 + x, 360 - y

    def mouse_drag(self, a, b, steps=8):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=a[0], y=a[1])
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=a[0], y=a[1], button="left", buttons=1, clickCount=1)
        for i in range(1, steps + 1):
            p = (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
            self.call("Input.dispatchMouseEvent", type="mouseMoved", x=p[0], y=p[1], button="left", buttons=1)
            self.next_frame()
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=b[0], y=b[1], button="left", buttons=0, clickCount=1)

    def touch_drag(self, a, b, steps=8):
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": a[0], "y": a[1]}])
        for i in range(1, steps + 1):
            p = (a[0] + (b[0] - a[0]) * i / steps, a[1] + (b[1] - a[1]) * i / steps)
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=[{"x": p[0], "y": p[1]}])
            self.next_frame()
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def click(self, x, y):
        self.mouse_drag((x, y), (x, y), steps=1)

    def tap(self, x, y):
        self.touch_drag((x, y), (x, y), steps=1)

    def key(self, name, code):
        for kind in ("rawKeyDown", "keyUp"):
            self.call("Input.dispatchKeyEvent", type=kind, key=name, code=name, windowsVirtualKeyCode=code,
                      nativeVirtualKeyCode=code)

    def next_frame(self):
        self.evaluate("new Promise(r => requestAnimationFrame(r))")

    def read_file(self, path):
        return self.evaluate(f"Module.FS.readFile({path!r}, {{encoding: 'utf8'}})")

    def read_file_once_written(self, path, seconds=WAIT):
        """A file the game writes in its own time (a first start writes the level files after the
        start screen, a few each frame), read once it is there."""
        deadline = time.monotonic() + seconds
        while not self.evaluate(f"Module.FS.analyzePath({path!r}).exists"):
            if time.monotonic() > deadline:
                fail(f"{path} was not written in {seconds} s")
            self.next_frame()
        return self.read_file(path)

    def metrics(self):
        return {m["name"]: m["value"] for m in self.call("Performance.getMetrics")["metrics"]}


def serve(folder):
    """scripts/serve-web on a free port: the process and the address it prints."""
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve-web"), folder, "0"],
                              stdout=subprocess.PIPE, text=True)
    return server, server.stdout.readline().strip()


def start_browser(profile, flags=()):
    """Headless Chromium on a profile folder of its own: the process and its DevTools address.
    It has no autoplay flag: sound waits for the player's gesture, as in a browser as it ships."""
    chromium = shutil.which("chromium") or "/usr/bin/chromium"
    browser = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--remote-debugging-port=0", f"--user-data-dir={profile}",
         "--no-first-run", "--no-default-browser-check", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--window-size=1280,720", "--lang=en-US", *flags,
         "about:blank"],
        stderr=subprocess.PIPE, text=True)
    ws = None
    deadline = time.monotonic() + WAIT
    while ws is None and time.monotonic() < deadline:
        line = browser.stderr.readline()
        if not line and browser.poll() is not None:
            break
        m = re.search(r"DevTools listening on (ws://\S+)", line)
        ws = m.group(1) if m else None
    if ws is None:
        fail("Chromium did not open its DevTools port")
    return browser, ws


def start_processes(folder, scratch):
    server, address = serve(folder)
    browser, ws = start_browser(scratch)
    return server, browser, address, ws


def open_tab(dt, before_page=None, context=None, new_window=False, target=None):
    """A new tab on about:blank (or the `target` made already); `before_page` is a script run in
    every page before its own; `context` a browser context (Target.createBrowserContext) for it,
    else the profile's own; `new_window` puts it in a window of its own (the other windows' pages
    stay visible)."""
    options = {**({"newWindow": True} if new_window else {}), **({"browserContextId": context} if context else {})}
    target = target or dt.call("Target.createTarget", url="about:blank", **options)["targetId"]
    session = dt.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    game = Game(dt, target, session)
    for domain in ("Runtime", "Page", "Performance"):
        game.call(f"{domain}.enable")
    if before_page:
        game.call("Page.addScriptToEvaluateOnNewDocument", source=before_page)
    game.resize(*SIZES[0])
    game.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    return game



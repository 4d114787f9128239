#!/usr/bin/env python3
"""The browser build played in Debian's headless Chromium through its DevTools protocol, against
the page served on 127.0.0.1: the start screen appears; level 1 of order 3 is won with touch
events and level 1 of order 4 with the mouse; after a reload level 2 of both orders is open
(the progress came back from IndexedDB); Escape and the history's back each go back one screen.
Screenshots of each screen at 1280x720 and 844x390 land in the build folder. Prints the budgets:
gzip download size, navigation to start screen, idle main-thread time, drag frames per second.
Usage: browser_test.py BUILD_WEB_DIR"""
import base64
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import DevTools  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
WAIT = 30  # seconds for any one wait on the game
SIZES = [(1280, 720), (844, 390)]


def fail(message):
    print(f"browser_test: FAILED: {message}", file=sys.stderr)
    sys.exit(1)


class Game:
    """The page in one tab; the game's console lines in order, read up to a cursor."""

    def __init__(self, dt, session):
        self.dt, self.session, self.lines, self.seen = dt, session, [], 0
        self.fps = 0.0  # frames per second of the mouse drag on the 4 x 4 board

    def call(self, method, **params):
        return self.dt.call(method, session=self.session, **params)

    def _take_events(self):
        for m in self.dt.events:
            if m.get("method") == "Runtime.consoleAPICalled":
                self.lines.append(" ".join(str(a.get("value", "")) for a in m["params"]["args"]))
        self.dt.events.clear()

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

    def metrics(self):
        return {m["name"]: m["value"] for m in self.call("Performance.getMetrics")["metrics"]}


def board_moves(level_text, w, h):
    """The drags that solve the level on show, as in tests/e2e/lib/common.sh: (from, to, cell)."""
    entries = dict(p.split("=") for p in level_text.replace("\n", "").split(";") if p.count("=") == 1)
    solution, puzzle = entries["SOLUTION"].split(","), entries["PUZZLE"].split(",")
    n = int(round(len(solution) ** 0.5))
    W, H = 10.0 * w / h, 10.0
    bw = min(0.6 * W, H) / (n + 2)

    def cell(k):
        r, c = divmod(k, n)
        half = bw * n / 2
        return (-0.2 * W + bw * c + bw / 2 - half, half - (bw * r + bw / 2))

    def slot(k, count):
        cols = max(int(W * 0.4 / bw), 1)
        rows = count // cols + (1 if count % cols else 0)
        return (0.3 * W - bw * cols / 2 + bw / 2 + bw * (k % cols), bw * rows / 2 - bw / 2 - bw * (k // cols))

    def px(p):
        return (round(p[0] * h / 10 + w / 2), round(h / 2 - p[1] * h / 10))

    free = sorted((int(solution[k]), k) for k in range(n * n) if puzzle[k].strip() == "0")
    return [(px(slot(0, len(free) - i)), px(cell(k)), k) for i, (_, k) in enumerate(free)]


def close_help(game):
    game.wait_for(r"(^|: )help open$")
    game.key("Escape", 27)
    game.wait_for(r"(^|: )help closed$")


def win_level(game, order, drag, out):
    game.wait_for(r"scene start$")
    tap_or_click = game.tap if drag == game.touch_drag else game.click
    tap_or_click(*game.point((order - 4) * 280, -40))
    game.wait_for(r"scene level$")
    tap_or_click(*game.point(300, -206))
    game.wait_for(r"scene main$")
    close_help(game)
    data = "/persistent/velmora"
    for i, (a, b, cell) in enumerate(board_moves(game.read_file(f"{data}/ms{order}/level_1.txt"), 1280, 720)):
        if i == 0 and drag == game.mouse_drag:
            game.fps = measure_drag_fps(game, a, b)
        else:
            drag(a, b)
        game.wait_for(rf"onGridDropByCollision {cell}$")
    deadline = time.monotonic() + WAIT
    while "UNLOCKED=1;" not in game.read_file(f"{data}/ms{order}/level_2.txt"):
        if time.monotonic() > deadline:
            fail(f"level 2 of order {order} did not open")
        game.next_frame()
    if order == 3:
        game.screenshot(out, "won")


def gzip_size(folder):
    total = 0
    for name in ("index.html", "page.js", "velmora.js", "velmora.wasm", "velmora.data", "velmora.svg"):
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 6))
    return total


def start_processes(folder, scratch):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "serve-web"), folder, "0"],
                              stdout=subprocess.PIPE, text=True)
    address = server.stdout.readline().strip()
    chromium = shutil.which("chromium") or "/usr/bin/chromium"
    browser = subprocess.Popen(
        [chromium, "--headless=new", "--no-sandbox", "--remote-debugging-port=0", f"--user-data-dir={scratch}",
         "--no-first-run", "--no-default-browser-check", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
         "--autoplay-policy=no-user-gesture-required", "--window-size=1280,720", "--lang=en-US", "about:blank"],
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
    return server, browser, address, ws


def open_tab(dt, address):
    target = dt.call("Target.createTarget", url="about:blank")["targetId"]
    session = dt.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
    game = Game(dt, session)
    for domain in ("Runtime", "Page", "Performance"):
        game.call(f"{domain}.enable")
    game.resize(*SIZES[0])
    game.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
    return game


def main():
    if len(sys.argv) != 2:
        fail(__doc__)
    folder = os.path.abspath(sys.argv[1])
    scratch = tempfile.mkdtemp(prefix="velmora-browser-")
    server, browser, address, ws = start_processes(folder, scratch)
    try:
        dt = DevTools(ws)
        game = open_tab(dt, address)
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
        idle, idle_frames = measure_idle(game)  # also gives the write-back to IndexedDB its second
        game.call("Page.reload")
        game.wait_for(r"scene start$")
        for order in (3, 4):
            if "UNLOCKED=1;" not in game.read_file(f"/persistent/velmora/ms{order}/level_2.txt"):
                fail(f"after the reload level 2 of order {order} is not open: IndexedDB lost the progress")
        print(f"browser_test: download {gzip_size(folder) / 1e6:.2f} MB gzip (budget 3 MB)")
        print(f"browser_test: navigation to start screen {to_start * 1000:.0f} ms (goal 1500 ms)")
        print(f"browser_test: idle main thread {idle * 1000:.0f} ms of 10 s, frames drawn {idle_frames}")
        print(f"browser_test: drag {game.fps:.1f} frames/s at 1280x720 (budget 60)")
        print("browser_test: 1 passed, 0 failed")
    finally:
        browser.terminate()
        server.terminate()
        browser.wait(10)
        server.wait(10)
        shutil.rmtree(scratch, ignore_errors=True)


COUNT_DRAWS = """
window.velmoraDraws = {calls: 0, frames: 0, last: 0};
for (const P of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
  for (const f of ['drawArrays', 'drawElements']) {
    const original = P[f];
    P[f] = function (...a) { window.velmoraDraws.calls++; return original.apply(this, a); };
  }
}
(function tick() {
  const d = window.velmoraDraws;
  if (d.calls !== d.last) { d.frames++; d.last = d.calls; }
  requestAnimationFrame(tick);
})();
"""


def frames_drawn(game):
    if game.evaluate("typeof window.velmoraDraws") == "undefined":
        game.evaluate(COUNT_DRAWS)
    return game.evaluate("window.velmoraDraws.frames")


def measure_idle(game):
    """Main-thread busy seconds and frames drawn over 10 s with nothing moving."""
    frames = frames_drawn(game)
    game.next_frame()
    frames = frames_drawn(game)
    before = game.metrics()
    time.sleep(10)
    after = game.metrics()
    return after["TaskDuration"] - before["TaskDuration"], frames_drawn(game) - frames


def measure_drag_fps(game, a, b):
    """Frames per second drawn while the mouse drags a tile to its cell over 120 animation frames."""
    frames = frames_drawn(game)
    started = time.monotonic()
    game.mouse_drag(a, b, steps=120)
    return (frames_drawn(game) - frames) / (time.monotonic() - started)


if __name__ == "__main__":
    main()

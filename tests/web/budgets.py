"""The browser build's budgets as the browser test measures them: the download's gzip size (all of
it, and what comes before the start screen), the navigation to the start screen on an emulated
slow line, frames drawn and main-thread time at rest, and the frame rate of a drag."""
import os
import time

from game_tab import WAIT, fail, open_tab

# Chrome's "3G" preset as the budget names it: 1.6 Mbit/s down, 750 kbit/s up, 562 ms latency.
SLOW_LINE = {"offline": False, "latency": 562, "downloadThroughput": 1.6e6 / 8, "uploadThroughput": 750e3 / 8}
# What the page asked for before its start screen (web/page.js marks it), with the bytes of each.
DOWNLOADED = """(start => [performance.getEntriesByType('navigation')[0], ...performance.getEntriesByType('resource')]
  .filter(e => e.startTime <= start)
  .map(e => [e.name.split('/').pop().split('?')[0] || 'index.html', e.encodedBodySize])
)(performance.getEntriesByName('velmora-start-screen')[0].startTime)"""

def downloaded_before_start(game, site):
    """What the page has downloaded by the start screen: bytes as they came over the wire (the
    server's best encoding), and the same files' gzip copies in the site."""
    wire = gzipped = 0
    for name, body in dict(game.evaluate(DOWNLOADED)).items():  # the icon's later uses come from memory
        wire += body
        path = os.path.join(site, name)
        gzipped += os.path.getsize(path + ".gz") if os.path.exists(path + ".gz") else body
    return wire, gzipped


def start_on_slow_line(dt, address):
    """Seconds from the navigation to the start screen's first frame for a first visit (a fresh
    incognito context: no cache, no service worker) over SLOW_LINE."""
    context = dt.call("Target.createBrowserContext")["browserContextId"]
    game = open_tab(dt, context=context)
    game.call("Network.enable")
    game.call("Network.emulateNetworkConditions", **SLOW_LINE)
    begun = time.monotonic()
    game.call("Page.navigate", url=address)
    game.wait_for(r"scene start presented$", seconds=60)
    seconds = time.monotonic() - begun
    game.close()
    dt.call("Target.disposeBrowserContext", browserContextId=context)
    return seconds


def gzip_size(site):
    total = 0
    for name in os.listdir(site):
        if name.endswith(".gz") and name != "service-worker.js.gz":
            total += os.path.getsize(os.path.join(site, name))
    return total


# Counts the frames the game draws without a loop of its own on the page (which would cost the
# idle main thread): the first draw call of a task counts one frame, and a microtask at the end of
# that task closes it. velmoraDraws.times holds when each frame was drawn (performance.now), and
# velmoraDraws.asked counts the animation frames asked for (by the game's loop, at rest).
COUNT_DRAWS = """
window.velmoraDraws = {frames: 0, open: false, times: [], asked: 0};
const askFrame = window.requestAnimationFrame;
window.requestAnimationFrame = function (f) { window.velmoraDraws.asked++; return askFrame.call(window, f); };
for (const P of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
  for (const f of ['drawArrays', 'drawElements']) {
    const original = P[f];
    P[f] = function (...a) {
      const d = window.velmoraDraws;
      if (!d.open) {
        d.open = true;
        d.frames++;
        d.times.push(performance.now());
        queueMicrotask(() => { d.open = false; });
      }
      return original.apply(this, a);
    };
  }
}
"""

# Moves the held mouse from a to b over `steps` animation frames with events dispatched in the
# page, one per frame and never awaited from outside, so the figure is the game's pace and not the
# DevTools round trip. Resolves to the frames drawn and the milliseconds from the first to the last.
DRAG_IN_PAGE = """
new Promise(resolve => {
  const canvas = document.getElementById('canvas'), d = window.velmoraDraws;
  const [ax, ay, bx, by, steps] = %s;
  const first = d.times.length;
  let i = 0;
  (function step() {
    if (i++ === steps) {
      requestAnimationFrame(() => {
        const t = d.times.slice(first);
        resolve({frames: t.length, ms: t.length > 1 ? t[t.length - 1] - t[0] : 0});
      });
      return;
    }
    const x = ax + (bx - ax) * i / steps, y = ay + (by - ay) * i / steps;
    canvas.dispatchEvent(new MouseEvent('mousemove', {clientX: x, clientY: y, buttons: 1, bubbles: true}));
    requestAnimationFrame(step);
  })();
})
"""


def count_draws(game):
    if game.evaluate("typeof window.velmoraDraws") == "undefined":
        game.evaluate(COUNT_DRAWS)


def frames_drawn(game):
    count_draws(game)
    return game.evaluate("window.velmoraDraws.frames")


def wait_until_still(game, quiet=1.0):
    """Waits until the game has drawn nothing for `quiet` seconds (a screen's entrance ends)."""
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if game.evaluate(f"performance.now() - (window.velmoraDraws.times.at(-1) || 0)") > quiet * 1000:
            return
        time.sleep(0.1)
    fail(f"the game still draws after {WAIT} s with nothing moving")


def measure_idle(game):
    """Main-thread busy seconds, frames drawn and animation frames asked for over 10 s with
    nothing moving."""
    count_draws(game)
    wait_until_still(game)
    frames, asked = game.evaluate("[window.velmoraDraws.frames, window.velmoraDraws.asked]")
    before = game.metrics()
    time.sleep(10)
    after = game.metrics()
    frames_after, asked_after = game.evaluate("[window.velmoraDraws.frames, window.velmoraDraws.asked]")
    return after["TaskDuration"] - before["TaskDuration"], frames_after - frames, asked_after - asked


def measure_drag(game, a, b, steps=120):
    """The mouse drags a tile to its cell over `steps` frames: frames per second drawn, and the
    main thread's milliseconds per frame drawn."""
    count_draws(game)
    game.call("Input.dispatchMouseEvent", type="mouseMoved", x=a[0], y=a[1])
    game.call("Input.dispatchMouseEvent", type="mousePressed", x=a[0], y=a[1], button="left", buttons=1, clickCount=1)
    before = game.metrics()
    drawn = game.evaluate(DRAG_IN_PAGE % [a[0], a[1], b[0], b[1], steps])
    busy = game.metrics()["TaskDuration"] - before["TaskDuration"]
    game.call("Input.dispatchMouseEvent", type="mouseReleased", x=b[0], y=b[1], button="left", buttons=0, clickCount=1)
    fps = (drawn["frames"] - 1) * 1000 / drawn["ms"] if drawn["ms"] > 0 else 0.0
    return fps, busy * 1000 / max(drawn["frames"], 1)


def measure_round_trip_drag(game, a, b, steps=60):
    """Frames per second drawn while DevTools drives the touch drag, awaiting each step and a frame:
    the test's own round trip, beside the game's pace from measure_drag."""
    frames = frames_drawn(game)
    started = time.monotonic()
    game.touch_drag(a, b, steps=steps)
    return (frames_drawn(game) - frames) / (time.monotonic() - started)

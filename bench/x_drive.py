#!/usr/bin/python3
"""Drives one X window through XTEST for a span of seconds, as a player would, and measures that
span: the CPU of the program that owns the window and of the X server (utime + stime of each
process, all threads, from /proc/<pid>/stat), and the frames the window actually showed, counted
from the X server's damage reports on it (the rectangles of one present arrive within a few
milliseconds; a new frame is one that comes 3 ms or more after the last). Python's Xlib is
Debian's python3-xlib.

  x_drive.py drag WINDOW GAME_PID X_PID SECONDS X0 Y0 X1 Y1
      holds the first mouse button down at (X0, Y0) (screen pixels) and moves back and forth to
      (X1, Y1), a pointer event every 1/120 s, one way in 2 s; releases at the end
  x_drive.py keys WINDOW GAME_PID X_PID SECONDS KEY...
      types the keys (X keysym names) over and over, 20 a second
  x_drive.py watch WINDOW PID X_PID SECONDS
      only watches (a program that draws by itself)

Prints one line: "game_cpu_percent x_cpu_percent frames seconds" (CPU in % of one core)."""
import os
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

EVENTS_PER_SECOND = {"drag": 120, "keys": 20, "watch": 20}
NEW_FRAME_GAP_MS = 3
SECONDS_ONE_WAY = 2.0


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime (fields 14 and 15)


class FrameCounter:
    """Counts the frames a window shows from its damage reports."""

    def __init__(self, d, window):
        self.d = d
        d.damage_query_version()  # before any other request of the extension
        self.damage = window.damage_create(damage.DamageReportRawRectangles)
        self.event = d.extension_event.DamageNotify
        self.frames = 0
        self.last_ms = None
        d.sync()

    def take_events(self):
        while self.d.pending_events():
            e = self.d.next_event()
            if e.type != self.event:
                continue
            if self.last_ms is None or (e.timestamp - self.last_ms) % (1 << 32) >= NEW_FRAME_GAP_MS:
                self.frames += 1
            self.last_ms = e.timestamp


def drag_step(d, t, points):
    x0, y0, x1, y1 = points
    phase = (t / SECONDS_ONE_WAY) % 2
    k = phase if phase <= 1 else 2 - phase
    xtest.fake_input(d, X.MotionNotify, x=round(x0 + (x1 - x0) * k), y=round(y0 + (y1 - y0) * k))


def main():
    mode, window_id, game_pid, x_pid, seconds = sys.argv[1:6]
    rest = sys.argv[6:]
    seconds = float(seconds)
    d = display.Display()
    if not d.has_extension("DAMAGE") or not d.has_extension("XTEST"):
        sys.exit("x_drive: the X server has no DAMAGE or XTEST extension")
    window = d.create_resource_object("window", int(window_id, 0))
    counter = FrameCounter(d, window)
    keycodes = [d.keysym_to_keycode(XK.string_to_keysym(k)) for k in rest] if mode == "keys" else []
    points = [int(v) for v in rest] if mode == "drag" else []
    if mode == "drag":
        xtest.fake_input(d, X.MotionNotify, x=points[0], y=points[1])
        xtest.fake_input(d, X.ButtonPress, 1)
        d.sync()
        time.sleep(0.3)  # the tile is picked up
    counter.take_events()
    counter.frames = 0
    hz = os.sysconf("SC_CLK_TCK")
    game0, x0 = cpu_ticks(game_pid), cpu_ticks(x_pid)
    start = time.monotonic()
    interval = 1.0 / EVENTS_PER_SECOND[mode]
    n = 0
    while True:
        due = start + n * interval
        now = time.monotonic()
        if due > now:
            time.sleep(due - now)
        t = time.monotonic() - start
        if t >= seconds:
            break
        if mode == "drag":
            drag_step(d, t, points)
        elif mode == "keys":
            code = keycodes[n % len(keycodes)]
            xtest.fake_input(d, X.KeyPress, code)
            xtest.fake_input(d, X.KeyRelease, code)
        d.flush()
        counter.take_events()
        n += 1
    span = time.monotonic() - start
    game1, x1 = cpu_ticks(game_pid), cpu_ticks(x_pid)
    counter.take_events()
    if mode == "drag":
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
    print("%.3f %.3f %d %.3f" % ((game1 - game0) * 100 / (hz * span), (x1 - x0) * 100 / (hz * span),
                                 counter.frames, span))


if __name__ == "__main__":
    main()

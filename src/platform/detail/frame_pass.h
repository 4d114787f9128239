// One pass of the frame loop, shared by the desktop loop (which sleeps between passes) and the
// browser's (which runs one pass per animation frame and never sleeps).
#pragma once

namespace platform {

struct FramePass {
  enum class Next {
    Again,         // a frame was drawn: the next pass may come at once
    WaitForEvent,  // nothing is due: sleep until an event arrives or `seconds` pass
    Delay,         // a frame is due but the 60 fps cap holds it back `seconds` longer
    Quit,          // the game asked to end
  };
  Next next = Next::Again;
  double seconds = 0;
};

// What one loop keeps between its passes.
struct FrameLoop {
  // The pass that follows a frame drawn, at `now`: whatever comes before the cap's next slot
  // would only be held back, so the loop sleeps through to it and reads all that came at once
  // (a wake-up a frame, not one for each pointer event and another for the cap).
  FramePass afterFrame(double now) const {
    const double untilNextSlot = lastFrame + minInterval - now;
    if (untilNextSlot > 0) return {FramePass::Next::Delay, untilNextSlot};
    return {FramePass::Next::Again, 0};
  }

  double lastFrame = -1;           // seconds since the start at the last frame drawn; -1 before the first
  double minInterval = 1.0 / 60.0;  // the shortest time between two frames

  // What a frame drawn at `now` counts as for the cap: while frames follow one another, the next
  // step of the loop's grid, so a wait that ends a little late costs no frame (60 a second, not
  // 57); after a rest, `now`.
  double frameTimeFor(double now) const {
    if (lastFrame < 0 || now - lastFrame >= 2 * minInterval) return now;
    return lastFrame + minInterval;
  }
};

// Reads the events and, when a frame is due and the cap allows it, runs and draws one frame.
FramePass runFramePass(FrameLoop& loop);

// The desktop's wait after a pass: the loop's sleep (loop_sleep.h) for WaitForEvent, SDL_Delay
// for Delay.
void waitBeforeNextPass(const FramePass& pass);
// Wakes the frame loop if it waits: on the desktop from any thread, after pushing an SDL event
// (the loop's sleep does not always hear of SDL's queue); in the browser from the page's calls.
void wakeFrameLoop();

}  // namespace platform

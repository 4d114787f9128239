// The 60 fps cap of the frame loop keeps its cadence: frames that follow one another count on a
// grid of the shortest interval, so a wait that wakes a little late does not push every later
// frame back; a frame after a rest starts the grid again at its own time. After a frame, the loop
// sleeps to the next slot of the grid.
#include <gtest/gtest.h>

#include "frame_pass.h"

namespace {

TEST(FrameCap, FramesFollowingOneAnotherKeepTheGrid) {
  constexpr double kStep = 1.0 / 60.0;
  struct Case {
    const char* what;
    double last, now, counted;
  };
  const Case cases[] = {
      {"the first frame", -1, 0.25, 0.25},
      {"on time", 1.0, 1.0 + kStep, 1.0 + kStep},
      {"a millisecond late", 1.0, 1.0 + kStep + 0.001, 1.0 + kStep},
      {"nearly a frame late", 1.0, 1.0 + 1.9 * kStep, 1.0 + kStep},
      {"after a rest", 1.0, 3.0, 3.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FrameLoop loop;
    loop.lastFrame = c.last;
    EXPECT_DOUBLE_EQ(loop.frameTimeFor(c.now), c.counted);
  }
}

TEST(FrameCap, SixtyFramesASecondWhenEveryWaitEndsLate) {
  platform::FrameLoop loop;
  double now = 0;
  int frames = 0;
  while (now < 1.0) {
    loop.lastFrame = loop.frameTimeFor(now);
    ++frames;
    now = loop.lastFrame + loop.minInterval;
    now = (static_cast<int>(now * 1000) + 1) / 1000.0;  // SDL_Delay wakes on the next millisecond
  }
  EXPECT_EQ(frames, 60);
}

TEST(FrameCap, AfterAFrameTheLoopSleepsToTheNextSlot) {
  struct Case {
    const char* what;
    double drawnFor;  // seconds the frame took
    platform::FramePass::Next next;
    double seconds;
  };
  constexpr double kStep = 1.0 / 60.0;
  const Case cases[] = {
      {"a quick frame", 0.004, platform::FramePass::Next::Delay, kStep - 0.004},
      {"a frame as long as the slot", kStep, platform::FramePass::Next::Again, 0},
      {"a slow frame", 0.05, platform::FramePass::Next::Again, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::FrameLoop loop;
    loop.lastFrame = 2.0;
    const platform::FramePass pass = loop.afterFrame(2.0 + c.drawnFor);
    EXPECT_EQ(pass.next, c.next);
    EXPECT_NEAR(pass.seconds, c.seconds, 1e-9);
  }
}

}  // namespace

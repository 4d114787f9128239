// The real frame loop on the real clock: it sleeps through a routine's wait without running
// frames and wakes on time, and a scene that asks for frames without pause gets at most 60 a
// second. Only bounds that a slow machine cannot break are checked.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/clock.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace {

class Sleeper : public platform::Behaviour {
 public:
  float startedAt = 0, wokeAt = 0;
  std::uint64_t startFrame = 0, wakeFrame = 0;
  void start() override { startRoutine("nap", nap()); }
  platform::Routine nap() {
    startedAt = platform::gameTime();
    startFrame = platform::frameCount();
    co_await platform::wait(0.3f);
    wokeAt = platform::gameTime();
    wakeFrame = platform::frameCount();
    platform::quitApp();
  }
};

class Animating : public platform::Behaviour {
 public:
  std::uint64_t frames = 0;
  void update() override {
    ++frames;
    if (platform::realTime() >= 0.5) platform::quitApp();
    else platform::requestFrame();
  }
};

TEST(FrameLoop, SleepsThroughARoutinesWaitAndWakesOnTime) {
  platform::Harness h;
  Sleeper& s = platform::createObject("sleeper").add<Sleeper>();
  EXPECT_EQ(platform::runEngine(), 0);
  EXPECT_GE(s.wokeAt - s.startedAt, 0.3f);
  EXPECT_LE(s.wakeFrame - s.startFrame, 3u) << "frames were run while nothing moved";
}

TEST(FrameLoop, CapsAnAnimatingSceneAtSixtyFramesASecond) {
  platform::Harness h;
  Animating& a = platform::createObject("animating").add<Animating>();
  EXPECT_EQ(platform::runEngine(), 0);
  EXPECT_LE(a.frames, 0.5 * 60 + 3);
  EXPECT_GE(a.frames, 2u);
}

}  // namespace

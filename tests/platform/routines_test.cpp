// Timed routines on the stepped clock: waits, stopping by name, stopping with the object.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/clock.h"
#include "platform/harness.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace {

// The routines share `marks` as their trace: its length tells a test how far a routine got, and
// its values tell when or at which point.
class Timer : public platform::Behaviour {
 public:
  std::vector<float> marks;  // game time at each step of a routine
  // Two marks, one on starting and one on waking, so a length of one means the routine is still
  // waiting.
  platform::Routine waitThenMark(float seconds) {
    marks.push_back(platform::gameTime());
    co_await platform::wait(seconds);
    marks.push_back(platform::gameTime());
  }
  // Never returns by itself; it ends only by being stopped. After n frames it has left n + 1
  // marks, the first from its start.
  platform::Routine everyFrame() {
    while (true) {
      marks.push_back(platform::gameTime());
      co_await platform::nextFrame();
    }
  }
  platform::Routine stopsItself() {
    marks.push_back(1);
    co_await platform::nextFrame();
    stopRoutine("self");
    marks.push_back(2);  // the routine runs on to its next wait
    co_await platform::nextFrame();
    marks.push_back(3);
  }
};

class Routines : public ::testing::Test {
 protected:
  platform::Harness h;
  // Members are built in declaration order, so the harness already exists when this object is
  // created. The fixture holds only a reference and does not own the behaviour.
  Timer& timer = platform::createObject("timer").add<Timer>();
};

TEST_F(Routines, RunsToItsFirstWaitAtOnceAndWakesWhenGameTimeReachesTheWait) {
  h.step();
  float started = platform::gameTime();
  timer.startRoutine("wait", timer.waitThenMark(0.5f));
  ASSERT_EQ(timer.marks.size(), 1u);
  EXPECT_TRUE(timer.isRoutineRunning("wait"));
  // 0.45 s falls short of the 0.5 s wait, so no second mark yet. At 1/60 s a frame, the four
  // further steps add about 0.067 s and pass it.
  h.advance(0.45f);
  EXPECT_EQ(timer.marks.size(), 1u);
  h.step(4);
  ASSERT_EQ(timer.marks.size(), 2u);
  EXPECT_GE(timer.marks[1] - started, 0.5f - 1e-4f);
  EXPECT_LT(timer.marks[1] - started, 0.5f + 2.0f / 60);
  EXPECT_FALSE(timer.isRoutineRunning("wait"));
}

TEST_F(Routines, AZeroWaitStillLastsUntilTheNextFrame) {
  timer.startRoutine("frames", timer.everyFrame());
  EXPECT_EQ(timer.marks.size(), 1u);
  h.step(3);
  // One mark from the start and one from each of the three steps.
  EXPECT_EQ(timer.marks.size(), 4u);
}

TEST_F(Routines, StopByNameStopsOnlyThatName) {
  timer.startRoutine("a", timer.waitThenMark(0.1f));
  timer.startRoutine("b", timer.waitThenMark(0.1f));
  timer.stopRoutine("a");
  EXPECT_FALSE(timer.isRoutineRunning("a"));
  EXPECT_TRUE(timer.isRoutineRunning("b"));
  h.advance(0.2f);
  EXPECT_EQ(timer.marks.size(), 3u) << "two starts and only b's end";
}

TEST_F(Routines, ARoutineMayStopItselfSafely) {
  timer.startRoutine("self", timer.stopsItself());
  h.step(3);
  // Three frames pass, yet 3 is missing: the stop takes hold at the wait after the second mark.
  EXPECT_EQ(timer.marks, (std::vector<float>{1, 2}));
  EXPECT_FALSE(timer.isRoutineRunning("self"));
}

TEST_F(Routines, DeactivatingOrDestroyingTheObjectStopsItsRoutines) {
  timer.startRoutine("frames", timer.everyFrame());
  timer.object().setActive(false);
  EXPECT_FALSE(timer.isRoutineRunning("frames"));
  timer.object().setActive(true);
  h.step(2);
  EXPECT_EQ(timer.marks.size(), 1u) << "reactivation does not bring it back";

  timer.startRoutine("frames", timer.everyFrame());
  timer.object().destroy();
  h.step(2);
  // The behaviour went with its object, so `timer` must not be read any more; the check asks the
  // scene instead.
  EXPECT_TRUE(platform::rootObjects().empty());
}

TEST_F(Routines, ADisabledBehaviourKeepsItsRoutinesRunning) {
  timer.startRoutine("frames", timer.everyFrame());
  timer.setEnabled(false);
  h.step(2);
  EXPECT_EQ(timer.marks.size(), 3u);
}

}  // namespace

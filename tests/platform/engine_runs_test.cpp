// Each start of the engine begins from nothing: what one run left (objects, a held pointer, the
// window's shape) is gone with stopEngine, while the scenes registered in the context serve every
// start. An engine started with no context current brings its own and ends it when it stops.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "platform/audio_player.h"
#include "platform/core/context.h"
#include "platform/core/files.h"
#include "platform/core/run_objects.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "support/test_context.h"

namespace {

TEST(EngineRuns, AStoppedEngineLeavesNothingForTheNextStart) {
  platform::registerScene("registered once", [] { platform::createObject("built"); });
  {
    platform::Harness first;
    first.loadScene("registered once");
    platform::createObject("left behind");
    first.resize(800, 600);
    first.pressScreen({10, 10});
    ASSERT_TRUE(platform::pointerHeld());
    ASSERT_GT(platform::windowShapeVersion(), 0u);
  }
  platform::Harness second;
  EXPECT_TRUE(platform::rootObjects().empty());
  EXPECT_FALSE(platform::pointerHeld());
  EXPECT_EQ(platform::windowShapeVersion(), 0u) << "a new window at its first size has not changed shape";
  EXPECT_EQ(platform::windowWidth(), 1280);
  EXPECT_EQ(platform::currentSceneName(), "");
  second.loadScene("registered once");
  EXPECT_NE(platform::findObject("built"), nullptr) << "registered before the first start";
  EXPECT_EQ(platform::findObject("left behind"), nullptr);
}

struct KeptByTheRun {
  explicit KeptByTheRun(bool& gone) : gone(gone) {}
  ~KeptByTheRun() { gone = true; }
  bool& gone;
};

TEST(EngineRuns, WithNoContextCurrentTheEngineBringsItsOwnAndEndsItWhenItStops) {
  test_context::end();
  platform::EngineOptions options;
  options.headless = true;
  options.firstScene.clear();
  ASSERT_TRUE(platform::startEngine(options));
  EXPECT_TRUE(platform::Context::oneIsCurrent());
  bool gone = false;
  platform::keepForRun(std::make_unique<KeptByTheRun>(gone));
  platform::setShippedDataPath("/for-this-run");
  platform::stopEngine();
  EXPECT_TRUE(gone);
  EXPECT_FALSE(platform::Context::oneIsCurrent());
  test_context::start();
  EXPECT_NE(platform::shippedDataPath(), "/for-this-run");
}

// What the run's objects still do as they go (the first start's level copies may wait for a
// sync) comes after the sound has stopped: the player hears the game end at once.
TEST(EngineRuns, TheSoundStopsBeforeTheRunsObjectsGo) {
  struct HearsTheEnd {
    explicit HearsTheEnd(bool& paused) : paused(paused) {}
    ~HearsTheEnd() { paused = platform::audioPaused(); }
    bool& paused;
  };
  platform::EngineOptions options;
  options.headless = true;
  options.firstScene.clear();
  ASSERT_TRUE(platform::startEngine(options));
  ASSERT_FALSE(platform::audioPaused());
  bool paused = false;
  platform::keepForRun(std::make_unique<HearsTheEnd>(paused));
  platform::stopEngine();
  EXPECT_TRUE(paused);
}

}  // namespace

// SDL starts over an empty table of compose sequences, but only for its start: a browser or a
// process the game runs later sees the player's XCOMPOSEFILE, set or not, as it was.
TEST(EngineRuns, ThePlayersComposeTableIsTheirsAgainOnceSdlIsUp) {
  for (const char* players : {static_cast<const char*>(nullptr), "/home/player/.XCompose"}) {
    SCOPED_TRACE(players ? players : "unset");
    if (players) setenv("XCOMPOSEFILE", players, 1);
    else unsetenv("XCOMPOSEFILE");
    {
      platform::Harness h;
      const char* seen = getenv("XCOMPOSEFILE");
      EXPECT_EQ(seen ? std::string(seen) : "", players ? players : "");
    }
  }
  unsetenv("XCOMPOSEFILE");
}

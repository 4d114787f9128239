// The window changing shape: the camera follows the new size and behaviours learn of each real
// change exactly once, however many window events SDL sends for it; the desktop window keeps its
// smallest size, a browser page's canvas takes any box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/world.h"

namespace {

// Counts the changes of the shape version it sees, once per update.
class ShapeWatcher : public platform::Behaviour {
 public:
  int changes = 0;
  void start() override { seen_ = platform::windowShapeVersion(); }
  void update() override {
    if (platform::windowShapeVersion() == seen_) return;
    seen_ = platform::windowShapeVersion();
    ++changes;
  }

 private:
  std::uint64_t seen_ = 0;
};

TEST(WindowShape, EachRealChangeIsSeenOnceAndTheCameraFollows) {
  struct Case {
    int width, height;
    int changesSoFar;
  };
  const Case cases[] = {{1024, 768, 1}, {1024, 768, 1}, {1680, 720, 2}, {1280, 720, 3}};
  platform::Harness h;
  auto& watcher = platform::createObject("watcher").add<ShapeWatcher>();
  h.step(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    h.resize(c.width, c.height);
    h.step(3);
    EXPECT_EQ(watcher.changes, c.changesSoFar);
    EXPECT_EQ(platform::windowWidth(), c.width);
    EXPECT_EQ(platform::windowHeight(), c.height);
    EXPECT_NEAR(platform::mainCamera().worldWidth(), 10.0f * c.width / c.height, 1e-4);
  }
}

// A phone's browser held upright, then turned: the desktop window stays at its smallest size,
// a browser page's canvas lays out at the page's box (a minimum there would be drawn squeezed).
TEST(WindowShape, OnlyTheDesktopWindowKeepsItsSmallestSize) {
  struct Case {
    bool browserPage;
    int width, height;
    int laidOutWidth, laidOutHeight;
  };
  const Case cases[] = {{false, 390, 844, 720, 844}, {true, 390, 844, 390, 844}, {true, 320, 480, 320, 480}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.browserPage ? "page " : "desktop ") + std::to_string(c.width) + "x" +
                 std::to_string(c.height));
    platform::HarnessOptions options;
    options.width = c.width;
    options.height = c.height;
    options.minimumWidth = 720;
    options.minimumHeight = 405;
    options.browserPage = c.browserPage;
    platform::Harness h(options);
    h.step();
    EXPECT_EQ(platform::windowWidth(), c.laidOutWidth);
    EXPECT_EQ(platform::windowHeight(), c.laidOutHeight);
    h.resize(c.height, c.width);
    EXPECT_EQ(platform::windowWidth(), c.browserPage ? c.height : std::max(c.height, 720));
    EXPECT_EQ(platform::windowHeight(), c.browserPage ? c.width : std::max(c.width, 405));
  }
}

}  // namespace

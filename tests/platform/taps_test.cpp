// Taps and drags of the pointer, from the mouse and from a finger: which presses are taps (within
// the slop, off the UI), the travelled mark on drag and release, the finger that is the pointer,
// and the slop's size on screens of any density.
#include <gtest/gtest.h>
#include <SDL.h>

#include <string>
#include <vector>

#include "fixture_sprites.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/ui.h"
#include "platform/world.h"
#include "tap_slop.h"

namespace {

using platform::PointerEvent;
using platform::Vec2;

enum class Pointer { Mouse, Touch };

// Every tap of every frame, and the travelled mark of each drag and release the object got.
struct TapLog : platform::Behaviour {
  std::vector<Vec2> taps;
  std::vector<bool> travelled;
  void update() override {
    for (Vec2 t : platform::tapsThisFrame()) taps.push_back(t);
  }
  void onPointerDrag(const PointerEvent& e) override { travelled.push_back(e.travelled); }
  void onPointerUp(const PointerEvent& e) override { travelled.push_back(e.travelled); }
};

class Taps : public ::testing::TestWithParam<Pointer> {
 protected:
  platform::Harness h;
  fixture::SpritePack pack{h.persistentPath()};
  TapLog& log = [this]() -> TapLog& {
    auto& o = platform::createObject("tile");  // a unit square at the centre of the view
    o.add<platform::SpriteRenderer>().sprite = pack.square();
    return o.add<TapLog>();
  }();

  void SetUp() override { h.step(); }

  void press(Vec2 p) { GetParam() == Pointer::Mouse ? h.pressScreen(p) : h.touchScreen(p); }
  void move(Vec2 p) { GetParam() == Pointer::Mouse ? h.moveScreen(p) : h.slideFinger(p); }
  void release(Vec2 p) { GetParam() == Pointer::Mouse ? h.releaseScreen(p) : h.liftFinger(p); }
  void along(const std::vector<Vec2>& path) {
    press(path.front());
    for (size_t i = 1; i + 1 < path.size(); ++i) move(path[i]);
    release(path.back());
  }
};

// The harness's dummy screen tells no density: the slop is ten window pixels.
TEST_P(Taps, APressIsATapWhileItStaysWithinTheSlop) {
  ASSERT_FLOAT_EQ(platform::tapSlop(), 10);
  const Vec2 c{640, 360};
  struct Case {
    const char* name;
    std::vector<Vec2> path;
    bool tap;
  };
  const Case cases[] = {
      {"Still", {c, c}, true},
      {"WithinTheSlop", {c, {c.x + 6, c.y + 6}, {c.x + 7, c.y - 7}}, true},
      {"PastTheSlopAndBack", {c, {c.x + 11, c.y}, c}, false},
      {"ReleasedPastTheSlop", {c, {c.x, c.y + 11}}, false},
      {"OffEveryObject", {{100, 100}, {101, 100}}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    log.taps.clear();
    along(k.path);
    if (k.tap) {
      ASSERT_EQ(log.taps.size(), 1u);
      EXPECT_NEAR(log.taps[0].x, k.path.back().x, 0.01);
      EXPECT_NEAR(log.taps[0].y, k.path.back().y, 0.01);
    } else {
      EXPECT_TRUE(log.taps.empty());
    }
  }
}

TEST_P(Taps, APressOnTheUiIsTheControlsAndNoTap) {
  auto& canvas = platform::createUiObject("canvas", nullptr);
  auto& cover = platform::createUiObject("cover", &canvas);
  cover.get<platform::UiRect>()->place({0.5f, 0.5f}, {0, 0}, {200, 100});
  cover.add<platform::UiImage>().fill = true;
  int clicks = 0;
  cover.add<platform::UiButton>().onClick.add([&clicks] { ++clicks; });
  const Vec2 c = h.screenCenterOf(cover);
  along({c, c});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.taps.empty());
}

TEST_P(Taps, ADragIsMarkedTravelledFromItsFirstMovePastTheSlopOn) {
  const Vec2 c{640, 360};
  along({c, {c.x + 5, c.y}, {c.x + 15, c.y}, {c.x + 3, c.y}, {c.x + 3, c.y}});
  EXPECT_EQ(log.travelled, (std::vector<bool>{false, true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(Pointers, Taps, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return info.param == Pointer::Mouse ? "Mouse" : "Touch"; });

// --- the finger that is the pointer

class Fingers : public ::testing::Test {
 protected:
  platform::Harness h;
  void SetUp() override { h.step(); }
};

TEST_F(Fingers, TheFirstFingerDownIsThePointerUntilItLifts) {
  h.touchScreen({320, 180}, 1);
  EXPECT_TRUE(platform::pointerHeld());
  EXPECT_NEAR(platform::pointerScreenPosition().x, 320, 0.01);
  EXPECT_NEAR(platform::pointerScreenPosition().y, 180, 0.01);
  h.touchScreen({900, 500}, 2);
  h.slideFinger({910, 510}, 2);
  h.liftFinger({910, 510}, 2);
  EXPECT_TRUE(platform::pointerHeld()) << "a second finger lifted";
  EXPECT_NEAR(platform::pointerScreenPosition().x, 320, 0.01);
  h.slideFinger({330, 190}, 1);
  EXPECT_NEAR(platform::pointerScreenPosition().x, 330, 0.01);
  h.liftFinger({330, 190}, 1);
  EXPECT_FALSE(platform::pointerHeld());
  h.touchScreen({700, 400}, 2);  // the next finger down is the pointer now
  EXPECT_TRUE(platform::pointerHeld());
  EXPECT_NEAR(platform::pointerScreenPosition().x, 700, 0.01);
  h.liftFinger({700, 400}, 2);
}

// Where SDL still makes mouse events of touches, or touches of the mouse, the copies are skipped.
TEST_F(Fingers, SdlsCopiesBetweenMouseAndTouchAreSkipped) {
  SDL_Event mouseOfATouch{}, touchOfTheMouse{};
  mouseOfATouch.button.type = SDL_MOUSEBUTTONDOWN;
  mouseOfATouch.button.which = SDL_TOUCH_MOUSEID;
  mouseOfATouch.button.button = SDL_BUTTON_LEFT;
  touchOfTheMouse.tfinger.type = SDL_FINGERDOWN;
  touchOfTheMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  for (SDL_Event e : {mouseOfATouch, touchOfTheMouse}) {
    SDL_PushEvent(&e);
    h.step();
    EXPECT_FALSE(platform::pointerHeld()) << e.type;
  }
}

// --- the slop's size

TEST(TapSlop, IsTenCssPixelsOnEveryScreen) {
  struct Case {
    const char* screen;
    float dotsPerInch, pixelRatio, windowPixelsPerCssPixel;
  };
  const Case cases[] = {
      {"a desktop screen of 96 dpi", 96, 1, 1},
      {"a coarser one", 72, 1, 1},
      {"a 27 inch 4K screen, window pixels its pixels", 163, 1, 163.0f / 96},
      {"the same shown in points at twice the pixels", 163, 2, 1},
      {"a phone of 460 dpi, window pixels its pixels", 460, 1, 460.0f / 96},
      {"a screen that tells no size", 0, 1, 1},
      {"a size told wrongly", 5000, 1, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    EXPECT_NEAR(platform::windowPixelsPerCssPixel(c.dotsPerInch, c.pixelRatio), c.windowPixelsPerCssPixel, 1e-4);
  }
}

}  // namespace

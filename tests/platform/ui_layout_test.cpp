// UI layout in reference units at several window shapes, grid layouts and scroll views.
#include <gtest/gtest.h>

#include <string>

#include "platform/harness.h"
#include "platform/ui.h"

namespace {

using platform::Rect;
using platform::Vec2;

void expectRect(Rect r, Rect want, const char* what) {
  EXPECT_NEAR(r.x, want.x, 0.01) << what;
  EXPECT_NEAR(r.y, want.y, 0.01) << what;
  EXPECT_NEAR(r.w, want.w, 0.01) << what;
  EXPECT_NEAR(r.h, want.h, 0.01) << what;
}

struct WindowCase {
  int width, height;
  Rect topLeftScreen;   // a 100 x 50 rect 24 units in from the upper left corner, in window pixels
  Rect centreScreen;    // a 200 x 100 rect at the centre
  Rect stretchedCanvas; // the parent filled with a 24 unit margin, in reference units
};

class UiLayoutAt : public ::testing::TestWithParam<WindowCase> {};

TEST_P(UiLayoutAt, EdgeAnchorsStickToTheWindowAndTheScaleIsUniform) {
  const WindowCase& c = GetParam();
  platform::HarnessOptions options;
  options.width = c.width;
  options.height = c.height;
  platform::Harness h(options);
  auto& canvas = platform::createUiObject("canvas", nullptr);
  auto& corner = platform::createUiObject("corner", &canvas);
  auto* r = corner.get<platform::UiRect>();
  r->place({0, 1}, {24, -24}, {100, 50});
  r->pivot = {0, 1};
  auto& centre = platform::createUiObject("centre", &canvas);
  centre.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {200, 100});
  auto& filled = platform::createUiObject("filled", &canvas);
  filled.get<platform::UiRect>()->stretch(24);
  h.step();
  expectRect(r->screenRect(), c.topLeftScreen, "corner");
  expectRect(centre.get<platform::UiRect>()->screenRect(), c.centreScreen, "centre");
  expectRect(filled.get<platform::UiRect>()->canvasRect(), c.stretchedCanvas, "filled");
}

// s = min(w / 1280, h / 720): 1 at 1280 x 720, 0.75 at 960 x 720 (4:3), 1 at 1680 x 720 (21:9),
// 2 at 2560 x 1440.
INSTANTIATE_TEST_SUITE_P(
    WindowShapes, UiLayoutAt,
    ::testing::Values(WindowCase{1280, 720, {24, 24, 100, 50}, {540, 310, 200, 100}, {24, 24, 1232, 672}},
                      WindowCase{960, 720, {18, 18, 75, 37.5f}, {405, 322.5f, 150, 75}, {24, 24, 1232, 912}},
                      WindowCase{1680, 720, {24, 24, 100, 50}, {740, 310, 200, 100}, {24, 24, 1632, 672}},
                      WindowCase{2560, 1440, {48, 48, 200, 100}, {1080, 620, 400, 200}, {24, 24, 1232, 672}}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

class UiWidgets : public ::testing::Test {
 protected:
  platform::Harness h;
  platform::SceneObject& canvas = platform::createUiObject("canvas", nullptr);
};

TEST_F(UiWidgets, GridLayoutFillsRowsFromTheUpperLeftAndSkipsInactiveChildren) {
  auto& grid = platform::createUiObject("grid", &canvas);
  grid.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {400, 400});
  auto& layout = grid.add<platform::GridLayout>();
  layout.cellSize = {100, 80};
  layout.spacing = {10, 20};
  layout.columns = 3;
  layout.padding = 5;
  std::vector<platform::SceneObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&platform::createUiObject("cell", &grid));
  cells[1]->setActive(false);
  h.step();
  // Grid's rect in the canvas: x 440..840, y 160..560 (y up).
  expectRect(cells[0]->get<platform::UiRect>()->canvasRect(), {445, 475, 100, 80}, "first");
  expectRect(cells[2]->get<platform::UiRect>()->canvasRect(), {555, 475, 100, 80}, "second active");
  expectRect(cells[4]->get<platform::UiRect>()->canvasRect(), {445, 375, 100, 80}, "fourth wraps");
  EXPECT_FLOAT_EQ(layout.contentHeight(), 2 * 80 + 20 + 2 * 5);
}

TEST_F(UiWidgets, ScrollViewClampsItsOffsetAndScrollsByWheelAndDrag) {
  auto& viewport = platform::createUiObject("viewport", &canvas);
  viewport.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {300, 200});
  auto& content = platform::createUiObject("content", &viewport);
  content.get<platform::UiRect>()->size = {300, 0};
  auto& grid = content.add<platform::GridLayout>();
  grid.cellSize = {100, 100};
  grid.spacing = {0, 0};
  grid.columns = 3;
  for (int i = 0; i < 15; ++i) {
    auto& cell = platform::createUiObject("cell", &content);
    cell.add<platform::UiImage>().fill = true;  // the viewport holds raycast targets, as a list does
  }
  auto& scroll = viewport.add<platform::ScrollView>();
  scroll.content = &content;
  scroll.wheelStep = 50;
  EXPECT_FLOAT_EQ(scroll.viewportHeight(), 200) << "known before the first layout pass";
  EXPECT_FLOAT_EQ(scroll.maxOffset(), 300);
  scroll.setOffset(1000);
  EXPECT_FLOAT_EQ(scroll.offset(), 300);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0);
  scroll.setOffset(-5);
  EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

  h.wheel({640, 360}, -2);  // two notches towards the player: down the list
  EXPECT_FLOAT_EQ(scroll.offset(), 100);
  h.pressScreen({640, 400});
  h.moveScreen({640, 380});
  h.moveScreen({640, 340});
  h.releaseScreen({640, 340});
  EXPECT_NEAR(scroll.offset(), 140, 0.01) << "the content follows the finger after the threshold";

  // A cell scrolled above the viewport is clipped: it no longer takes the pointer there.
  scroll.setOffset(300);
  h.step();
  EXPECT_TRUE(platform::uiHitTest({640, 250}).empty());
  EXPECT_FALSE(platform::uiHitTest({640, 300}).empty());
}

// Inside a frame drawn at twice its size, a finger moving 80 pixels moves the list 40 of the
// frame's units: the content stays under the finger.
TEST_F(UiWidgets, ScrollViewInAScaledFrameFollowsTheFinger) {
  auto& frame = platform::createUiObject("frame", &canvas);
  frame.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {640, 360});
  frame.setScale({2, 2, 1});
  auto& viewport = platform::createUiObject("viewport", &frame);
  viewport.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {300, 200});
  auto& content = platform::createUiObject("content", &viewport);
  content.get<platform::UiRect>()->size = {300, 1000};
  content.add<platform::UiImage>().fill = true;
  auto& scroll = viewport.add<platform::ScrollView>();
  scroll.content = &content;
  h.step();
  h.pressScreen({640, 460});
  h.moveScreen({640, 440});
  h.moveScreen({640, 380});
  h.releaseScreen({640, 380});
  EXPECT_NEAR(scroll.offset(), 30, 0.01) << "60 pixels after the threshold, at 2 pixels a unit";
}

TEST_F(UiWidgets, AnimatorPopScalesTheRectAndSettles) {
  auto& card = platform::createUiObject("card", &canvas);
  card.get<platform::UiRect>()->place({0.5f, 0.5f}, {}, {200, 100});
  auto& anim = card.add<platform::Animator>();
  anim.clip = platform::Animator::Clip::Pop;
  h.step();
  float early = card.get<platform::UiRect>()->screenRect().w;
  EXPECT_LT(early, 200);
  EXPECT_GT(early, 170 - 1);
  EXPECT_TRUE(anim.playing());
  h.advance(0.3f);
  EXPECT_FALSE(anim.playing());
  EXPECT_FLOAT_EQ(card.get<platform::UiRect>()->screenRect().w, 200);
}

}  // namespace

// The house advert at every window shape the game supports, phones held either way included:
// the card stays inside the window, nothing in it overlaps or leaves it, the close button and
// the covers can be touched (48 window points at least), a tall window stacks the covers, and a
// change of the window's shape lays the card out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ads/house_ad_card.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "ui_geometry.h"

namespace {

using platform::Rect;
using ui_geometry::inside;
using ui_geometry::rectOf;

constexpr float kMinTouch = 48;  // window points
const char* const kGames[] = {"Orrinfell", "Sablewick", "Cardelune"};

struct Shape {
  int width, height;
  bool stacked;  // the covers in a column
};

const Shape kShapes[] = {{360, 640, true},    {640, 360, false},   {480, 854, true},   {720, 1280, true},
                         {1280, 720, false},  {2560, 1080, false}, {1024, 768, false}, {3840, 2160, false},
                         {600, 768, false},   {1000, 1000, false}};

// What the card holds side by side: the heading, the close button and the framed covers.
std::vector<std::string> cardParts() {
  std::vector<std::string> parts = {"Heading", HouseAdCard::kCloseButtonName};
  for (const char* game : kGames) parts.push_back(std::string("Frame_") + game);
  return parts;
}

void expectLaidOut(const Shape& shape) {
  const Rect card = rectOf("Card");
  EXPECT_TRUE(inside(card, ui_geometry::windowRect())) << "the card leaves the window";
  ui_geometry::expectApart(ui_geometry::labelled(cardParts()), card, "the card");
  ui_geometry::expectTouchable({{"close", rectOf(HouseAdCard::kCloseButtonName)}}, kMinTouch);
  for (const char* game : kGames) {
    const Rect cover = rectOf(std::string("Cover_") + game);
    EXPECT_TRUE(inside(cover, rectOf(std::string("Frame_") + game))) << game << " off its mat";
    ui_geometry::expectTouchable({{game, cover}}, kMinTouch, 0);
  }
  const Rect first = rectOf("Cover_Orrinfell"), last = rectOf("Cover_Cardelune");
  if (shape.stacked) {
    EXPECT_FLOAT_EQ(first.x, last.x) << "a column";
    EXPECT_LT(first.y, last.y) << "Orrinfell on top";
  } else {
    EXPECT_FLOAT_EQ(first.y, last.y) << "a row";
    EXPECT_LT(first.x, last.x) << "Orrinfell on the left";
  }
}

class HouseAdGeometry : public ::testing::TestWithParam<Shape> {
 protected:
  void SetUp() override {
    platform::HarnessOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    harness = std::make_unique<platform::Harness>(options);
    platform::registerScene("main", [] {});
    harness->loadScene("main");
  }
  std::unique_ptr<platform::Harness> harness;
};

TEST_P(HouseAdGeometry, FitsTheWindowAndEveryButtonCanBeTouched) {
  HouseAdCard::show([] {});
  harness->step(2);
  expectLaidOut(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Shapes, HouseAdGeometry, ::testing::ValuesIn(kShapes), [](const auto& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
});

// A phone turned while the advert shows, and turned back: the card follows each time.
TEST(HouseAdShapeChange, TheCardFollowsTheWindow) {
  platform::HarnessOptions options;
  options.width = 640;
  options.height = 360;
  platform::Harness harness(options);
  platform::registerScene("main", [] {});
  harness.loadScene("main");
  HouseAdCard::show([] {});
  harness.step(2);
  for (const Shape& shape : {Shape{360, 640, true}, Shape{640, 360, false}}) {
    SCOPED_TRACE(std::to_string(shape.width) + "x" + std::to_string(shape.height));
    harness.resize(shape.width, shape.height);
    harness.step();
    expectLaidOut(shape);
  }
}

}  // namespace

// A text under the player's text size is fitted to its box again when anything the fit depends
// on changes (its words, its box, the text size, its weight, its wrapping), though a frame that
// draws it unchanged takes the size it was fitted at before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/font.h"
#include "platform/ui.h"

namespace {

constexpr const char* kShort = "Play";
constexpr const char* kLong = "Every row, every column and both diagonals";

struct Look {
  const char* text = kShort;
  float width = 400;
  float scale = 1.5f;
  bool bold = false;
  bool wrap = false;
  float height = 60;
};

// One label of 32 units in a box of `look.width` x `look.height` at the text size `look.scale`, as drawn.
platform::UiText& shownLabel(platform::Harness& harness, const Look& look) {
  platform::SceneObject* label = platform::findObject("label");
  if (!label) {
    auto& canvas = platform::createUiObject("canvas", nullptr);
    label = &platform::createUiObject("label", &canvas);
    label->add<platform::UiText>().font = platform::font("ui");
  }
  label->get<platform::UiRect>()->place({0.5f, 0.5f}, {0, 0}, {look.width, look.height});
  auto& text = *label->get<platform::UiText>();
  text.text = look.text;
  text.bold = look.bold;
  text.wrap = look.wrap;
  platform::setTextScale(look.scale);
  harness.step();
  return text;
}

// The size the label is fitted at in a harness of its own, which has fitted nothing before.
float freshlyFitted(const Look& look) {
  platform::Harness fresh;
  return platform::shownFontSize(shownLabel(fresh, look).object());
}

struct Change {
  const char* what;
  Look from, to;
};

TEST(TextFit, AnyChangeOfWhatTheFitDependsOnFitsTheTextAgain) {
  const Change changes[] = {
      {"longer words", {kShort}, {kLong}},
      {"a narrower box", {kLong, 1100}, {kLong, 700}},
      {"a smaller text size", {kLong, 1100, 1.5f}, {kLong, 1100, 1.25f}},
      {"bold", {kLong, 760, 1.5f, false}, {kLong, 760, 1.5f, true}},
      {"wrapped in a tall box", {kLong, 700, 1.5f, false, false, 200}, {kLong, 700, 1.5f, false, true, 200}},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    const float from = freshlyFitted(c.from), to = freshlyFitted(c.to);
    ASSERT_NE(from, to) << "the change makes no difference to the fit";
    platform::Harness harness;
    EXPECT_FLOAT_EQ(platform::shownFontSize(shownLabel(harness, c.from).object()), from);
    EXPECT_FLOAT_EQ(platform::shownFontSize(shownLabel(harness, c.to).object()), to);
    EXPECT_FLOAT_EQ(platform::shownFontSize(shownLabel(harness, c.from).object()), from) << "and back";
  }
}

}  // namespace

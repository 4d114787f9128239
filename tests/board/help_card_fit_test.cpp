// The help card at every window shape, the low ones of a phone turned on its side among them, in
// each language and for each order's tips: on every page each text lies within its box and the
// card, clear of the other texts and of the picture, at a readable size, and the card's buttons
// stay at a finger's width.
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "platform/ui.h"
#include "screens/card_fit.h"
#include "screens/help_ui_controller.h"

#include "ui_geometry.h"

namespace board_test {
namespace {

using platform::SceneObject;
using ui_geometry::Labelled;

struct Shape {
  int width, height;
};
const Shape kShapes[] = {{480, 320},  {568, 320}, {640, 360}, {720, 405},  {844, 390},
                         {1280, 720}, {720, 1280}, {360, 640}, {390, 844}, {2560, 1080}};

// Where a text's lines are drawn in its box: as wide and as high as they take, at the box's top
// (upper alignments) or its middle.
platform::Rect drawnLines(const SceneObject& o) {
  const auto& text = *o.get<platform::UiText>();
  const platform::Rect box = ui_geometry::rectOf(o);
  const platform::Vec2 lines = platform::textBlockSize(text, box.w, platform::uiScale() * o.worldScale().y);
  const bool upper = text.align == platform::UiText::Align::UpperLeft ||
                     text.align == platform::UiText::Align::UpperCenter;
  return {box.x, upper ? box.y : box.y + (box.h - lines.y) / 2, lines.x, lines.y};
}

class HelpCardFit : public BoardTest {
 protected:
  // The texts and the picture of the page in view, each as drawn.
  std::vector<Labelled> pageParts(SceneObject& page) const {
    std::vector<Labelled> parts;
    for (platform::UiText* t : platform::findAll<platform::UiText>()) {
      SceneObject& o = t->object();
      if (!o.activeInHierarchy() || t->text.empty() || !isUnder(o, page)) continue;
      parts.push_back({o.name() + " \"" + t->text.substr(0, 24) + "\"", drawnLines(o)});
      const float seen = t->fontSize * ui_geometry::rectOf(o).h / o.get<platform::UiRect>()->size.y;
      EXPECT_GE(seen + 0.01f, card_fit::kMinTextSize) << o.name() << " drawn at " << seen << " px";
      // A heading's one line may reach into the blank room a line's box holds above and below it.
      if (o.name() != "Heading") {
        EXPECT_LE(drawnLines(o).h, ui_geometry::rectOf(o).h + 1) << o.name() << " runs past its box";
      }
    }
    if (SceneObject* picture = page.findChild("Illustration")) parts.push_back({"picture", platform::drawnFace(*picture)});
    return parts;
  }
  static bool isUnder(const SceneObject& o, const SceneObject& page) {
    for (const SceneObject* at = &o; at; at = at->parent()) {
      if (at == &page) return true;
    }
    return false;
  }
};

TEST_F(HelpCardFit, EveryPageReadsAtEveryShape) {
  for (const char* language : {"English", "ChineseSimplified"}) {
    for (const Shape& s : kShapes) {
      for (const int order : {3, 4, 5}) {
        SCOPED_TRACE(std::string(language) + " " + std::to_string(s.width) + "x" + std::to_string(s.height) +
                     " order " + std::to_string(order));
        startHarness(s.width, s.height, language);
        openLevel(order, 1, false);
        harness->advance(0.5f);
        ASSERT_TRUE(cards().helpShown());
        SceneObject& dialog = *platform::findObject("HelpDialog");
        const platform::Rect card = ui_geometry::rectOf(dialog);
        ui_geometry::expectTargets({"Back", "Prev", "Next"}, card_fit::kMinTarget);
        HelpUIController& help = *platform::findObject("HelpPanel")->get<HelpUIController>();
        for (int k = 1; k <= 5; ++k) {
          SCOPED_TRACE("page " + std::to_string(k));
          SceneObject& page = *dialog.findChild("Tip_" + std::to_string(k));
          ASSERT_TRUE(page.activeSelf());
          ui_geometry::expectApart(pageParts(page), card, "the card", {1, 0.5f});
          help.nextTip();
          harness->step();
        }
      }
    }
  }
}

}  // namespace
}  // namespace board_test

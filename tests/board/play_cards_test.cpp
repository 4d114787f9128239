// The play scene's cards at every window shape: the win card, the rate card, every page of the
// help dialog and the notice stay inside the window, their parts do not overlap, every button is
// at least a finger's width and every text readable. The help's last page gives the tips of the
// board's order. The pictures land in the build folder's "screens/cards" for review.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "i18n/language_manager.h"
#include "platform/ui.h"
#include "ui_geometry.h"
#include "platform/world.h"
#include "screens/card_fit.h"
#include "screens/help_ui_controller.h"
#include "screens/notice.h"

namespace board_test {
namespace {

using platform::Rect;
using platform::SceneObject;
using ui_geometry::inside;
using ui_geometry::overlap;
using ui_geometry::rectOf;

struct Shape {
  int width, height;
};

const Shape kShapes[] = {{360, 640}, {640, 360}, {720, 405}, {480, 854}, {720, 1280}, {1280, 720},
                         {2560, 1080}, {360, 800}, {390, 844}, {412, 915}, {844, 390}};
constexpr int kHelpPages = 6;

std::string nameOf(const Shape& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

// A card and the parts on it that must not overlap; the buttons among them.
struct CardParts {
  SceneObject* card;
  std::vector<SceneObject*> parts;
  std::vector<SceneObject*> buttons;
};

class PlayCardsTest : public BoardTest {
 protected:
  void open(const Shape& s, int order = 3) {
    startHarness(s.width, s.height);
    openLevel(order, 1);
  }
  // Past the card's pop, so its rects are the ones it rests at.
  void settle() {
    harness->advance(0.5f);
    harness->step();
  }
  SceneObject* on(SceneObject* card, const std::string& path) const {
    SceneObject* at = card;
    for (size_t from = 0; at && from <= path.size();) {
      const size_t to = std::min(path.find('/', from), path.size());
      at = at->findChild(path.substr(from, to - from));
      from = to + 1;
    }
    EXPECT_NE(at, nullptr) << path;
    return at;
  }
  CardParts winCard() const {
    SceneObject* c = cards().WinDialog;
    return {c,
            {on(c, "Star"), on(c, "Title"), on(c, "Stats"), on(c, "Best"), on(c, "ReplayButton"), on(c, "MoreButton"),
             on(c, "MoreCaption"), on(c, "NextButton")},
            {on(c, "ReplayButton"), on(c, "MoreButton"), on(c, "NextButton")}};
  }
  CardParts rateCard() const {
    SceneObject* c = cards().RatePanel->findChild("RateCard");
    return {c,
            {on(c, "Star"), on(c, "RatePanelContent"), on(c, "RateButton"), on(c, "CancelButton")},
            {on(c, "RateButton"), on(c, "CancelButton")}};
  }
  SceneObject* helpDialog() const { return cards().HelpPanel->findChild("HelpDialog"); }
  CardParts helpPage(int k) const {
    SceneObject* c = helpDialog();
    std::vector<SceneObject*> buttons = {on(c, "Back"), on(c, "Prev"), on(c, "Next")};
    std::vector<SceneObject*> parts = buttons;
    parts.insert(parts.end(), {on(c, "Title"), on(c, "PageNumber"), on(c, "Tip_" + std::to_string(k))});
    return {c, parts, buttons};
  }

  // Every text under `o` is drawn at a readable size, and its lines, broken to its rect's width,
  // are no taller than the rect: a text that runs out of its rect draws over its neighbours.
  void expectReadable(SceneObject& o) const {
    if (!o.activeInHierarchy()) return;
    const auto* text = o.get<platform::UiText>();
    const auto* rect = o.get<platform::UiRect>();
    if (text && !text->text.empty() && rect->size.y > 0) {
      const Rect drawn = rect->screenRect();
      const float pixelsPerUnit = drawn.h / rect->size.y;
      EXPECT_GE(text->fontSize * pixelsPerUnit, card_fit::kMinTextSize - 0.01f)
          << o.name() << " \"" << text->text << "\"";
      // A line's box holds blank room above the capitals and below the descenders: a block may
      // reach that far past its rect without drawing over the next one, never a line further.
      const float blank = 0.15f * text->fontSize * pixelsPerUnit;
      EXPECT_LE(platform::textBlockSize(*text, drawn.w, pixelsPerUnit).y, drawn.h + blank)
          << o.name() << " \"" << text->text << "\" runs out of its rect";
    }
    for (size_t i = 0; i < o.childCount(); ++i) expectReadable(*o.child(i));
  }

  void expectFits(const CardParts& c) const {
    const Rect card = rectOf(*c.card);
    EXPECT_TRUE(inside(card, ui_geometry::windowRect())) << c.card->name() << " leaves the window";
    ui_geometry::expectTargets(c.buttons, card_fit::kMinTarget);
    ui_geometry::expectApart(ui_geometry::labelled(c.parts), card, "the card");
    expectReadable(*c.card);
  }

  // The page's picture and its text column lie inside the page, clear of each other.
  void expectPageFits(SceneObject& page) const {
    SceneObject* picture = page.findChild("Illustration");
    SceneObject* text = page.findChild("Text");
    if (!picture || !text) return;  // the page of keys is a table
    EXPECT_TRUE(inside(rectOf(*picture), rectOf(page))) << page.name();
    EXPECT_TRUE(inside(rectOf(*text), rectOf(page))) << page.name();
    EXPECT_FALSE(overlap(rectOf(*picture), rectOf(*text))) << page.name();
  }

  HelpUIController& help() const { return *cards().HelpPanel->get<HelpUIController>(); }
};

TEST_F(PlayCardsTest, EveryCardFitsTheWindowWithFingerSizedButtonsAndReadableText) {
  for (const Shape& s : kShapes) {
    SCOPED_TRACE(nameOf(s));
    open(s);
    cards().showWinUI(true);
    settle();
    expectFits(winCard());
    cards().showWinUI(false);

    cards().ShowRatePanel(true);
    settle();
    expectFits(rateCard());
    cards().ShowRatePanel(false);

    help().OpenHelpDialog();
    for (int k = 1; k <= kHelpPages; ++k) {
      SCOPED_TRACE("help page " + std::to_string(k));
      settle();
      expectFits(helpPage(k));
      expectPageFits(*on(helpDialog(), "Tip_" + std::to_string(k)));
      help().nextTip();
    }
    help().CloseHelpDialog();

    Notice::show("Link copied");
    settle();
    SceneObject* pill = platform::findObject("Notice")->findChild("Pill");
    EXPECT_TRUE(inside(rectOf(*pill), ui_geometry::windowRect()));
    expectReadable(*pill);
  }
}

// The notice that progress cannot be saved, in every language: its two lines fit a pill that stays
// inside the window, at every shape, readable; a short notice then takes the one-line pill again.
TEST_F(PlayCardsTest, ALongNoticeFitsItsPillInEveryLanguage) {
  for (const Shape& s : kShapes) {
    for (const char* language : {"English", "Chinese", "ChineseTraditional"}) {
      SCOPED_TRACE(nameOf(s) + " " + language);
      startHarness(s.width, s.height, language);
      openLevel(3, 1);
      Notice::show(LanguageManager::Instance().getStringByKey("progress_not_saved"), 6);
      settle();
      SceneObject* pill = platform::findObject("Notice")->findChild("Pill");
      const Rect longPill = rectOf(*pill);
      EXPECT_TRUE(inside(longPill, ui_geometry::windowRect()));
      expectReadable(*pill);

      Notice::show("OK");
      settle();
      EXPECT_LT(rectOf(*pill).h, longPill.h);
      EXPECT_NEAR(rectOf(*pill).y + rectOf(*pill).h, longPill.y + longPill.h, 1) << "the bottom edge stays";
    }
  }
}

// The page of keys in every language at the small shapes: each row takes the room its wrapped
// texts need, so no cell draws over another, and the rows the page cannot hold scroll into view.
TEST_F(PlayCardsTest, TheKeysPageGivesEveryRowTheRoomOfItsText) {
  for (const Shape& s : {Shape{640, 360}, Shape{720, 405}, Shape{360, 640}, Shape{480, 854}, Shape{1280, 720}}) {
    for (const char* language : {"English", "Chinese", "ChineseTraditional"}) {
      SCOPED_TRACE(nameOf(s) + " " + language);
      startHarness(s.width, s.height, language);
      openLevel(3, 1);
        help().OpenHelpDialog();
      help().prevTip();  // round to the last page
      settle();
      expectFits(helpPage(kHelpPages));
      SceneObject* rows = on(helpDialog(), "Tip_" + std::to_string(kHelpPages) + "/Rows");
      SceneObject* content = on(rows, "Content");
      for (size_t i = 0; i < content->childCount(); ++i) {
        for (size_t j = i + 1; j < content->childCount(); ++j) {
          EXPECT_FALSE(overlap(rectOf(*content->child(i)), rectOf(*content->child(j))))
              << content->child(i)->name() << " overlaps " << content->child(j)->name();
        }
      }
      auto* list = rows->get<platform::ScrollView>();
      list->setOffset(list->maxOffset());
      settle();
      const Rect last = rectOf(*content->child(content->childCount() - 1));
      EXPECT_LE(last.y + last.h, rectOf(*rows).y + rectOf(*rows).h + 0.5f) << "the last row stays out of reach";
    }
  }
}

// Turning the window while a card shows lays it out again for the new shape.
TEST_F(PlayCardsTest, ACardFollowsTheWindowWhileItShows) {
  open({1280, 720});
  cards().ShowRatePanel(true);
  help().OpenHelpDialog();
  settle();
  for (const Shape& s : {Shape{360, 640}, Shape{640, 360}, Shape{1280, 720}}) {
    SCOPED_TRACE(nameOf(s));
    harness->resize(s.width, s.height);
    settle();
    expectFits(rateCard());
    expectFits(helpPage(1));
  }
  // Standing upright the rate card puts its buttons one over the other, rate on top.
  harness->resize(360, 640);
  settle();
  const Rect rate = rectOf(*rateCard().buttons[0]);
  const Rect cancel = rectOf(*rateCard().buttons[1]);
  EXPECT_LT(rate.y + rate.h, cancel.y);
}

// The middle button of the win card leaves for the maker's other games, and says so.
TEST_F(PlayCardsTest, TheWinCardNamesItsMoreGamesButton) {
  open({1280, 720});
  cards().showWinUI(true);
  settle();
  const Rect button = rectOf(*on(cards().WinDialog, "MoreButton"));
  const Rect caption = rectOf(*on(cards().WinDialog, "MoreCaption"));
  EXPECT_EQ(on(cards().WinDialog, "MoreCaption")->get<platform::UiText>()->text,
            LanguageManager::Instance().mEnglish.at("more_apps"));
  EXPECT_GE(caption.y, button.y + button.h);  // right under it
  EXPECT_NEAR(caption.x + caption.w / 2, button.x + button.w / 2, 1);
}

struct OrderTips {
  int order;
  const char* heading;
  const char* firstTip;
  const char* picture;
};

TEST_F(PlayCardsTest, TheTipsPageGivesTheTipsOfTheBoardsOrder) {
  const OrderTips table[] = {
      {3, "tip_title_3", "tip_3_content_1", "tip_5"},
      {4, "tip_title_order_4", "tip_order_4_content_1", "tips_order_4"},
      {5, "tip_title_order_5", "tip_order_5_content_1", "tips_order_5"},
  };
  const auto& english = [] { return LanguageManager::Instance().mEnglish; };
  for (const OrderTips& row : table) {
    SCOPED_TRACE("order " + std::to_string(row.order));
    open({1280, 720}, row.order);
    help().OpenHelpDialog();
    SceneObject* page = on(helpDialog(), "Tip_5");
    EXPECT_EQ(on(page, "Text/Heading")->get<platform::UiText>()->text, english().at(row.heading));
    EXPECT_EQ(on(page, "Text/Paragraph_1")->get<platform::UiText>()->text, english().at(row.firstTip));
    const platform::Sprite* picture = on(page, "Illustration")->get<platform::UiImage>()->sprite;
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->name, row.picture);
  }
}

TEST_F(PlayCardsTest, ScreenshotsOfEveryCardAtEveryShape) {
  const std::filesystem::path folder = std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / "cards";
  std::filesystem::create_directories(folder);
  auto shoot = [&](const std::string& name) {
    settle();
    ASSERT_TRUE(harness->screenshot((folder / (name + ".png")).string()));
  };
  for (const Shape& s : kShapes) {
    for (const char* language : {"English", "Chinese", "ChineseTraditional"}) {
      // Chinese at the small shapes and the main one is enough to see its line breaks.
      if (language != std::string("English") && s.width > 1280) continue;
      if (language != std::string("English") && s.width == 720) continue;
      const std::string at = nameOf(s) + "_" + language;
      startHarness(s.width, s.height, language);
      openLevel(4, 1);
      cards().showWinUI(true);
      shoot("win_" + at);
      cards().showWinUI(false);
      cards().ShowRatePanel(true);
      shoot("rate_" + at);
      cards().ShowRatePanel(false);
      help().OpenHelpDialog();
      for (int k = 1; k <= kHelpPages; ++k) {
        shoot("help" + std::to_string(k) + "_" + at);
        help().nextTip();
      }
      help().CloseHelpDialog();
      Notice::show(language == std::string("English") ? "Link copied" : "已複製連結");
      shoot("notice_" + at);
      Notice::show(LanguageManager::Instance().getStringByKey("progress_not_saved"));
      shoot("notice_long_" + at);
    }
  }
}

}  // namespace
}  // namespace board_test

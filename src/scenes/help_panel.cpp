#include "scenes/help_panel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "i18n/local_language_controller.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "scenes/help_keys_page.h"
#include "screens/card_fit.h"
#include "screens/help_ui_controller.h"
#include "screens/text_column.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::Vec2;
using card_fit::Place;

// What each illustrated page says and shows; the page of keys follows them. The last one holds
// the tips for the order being played.
struct PageText {
  std::string illustration;
  std::string heading;  // "" for none
  std::vector<std::string> paragraphs;
};

PageText orderTips(int order) {
  if (order == 4 || order == 5) {
    const std::string n = std::to_string(order);
    return {"tips_order_" + n, "tip_title_order_" + n,
            {"tip_order_" + n + "_content_1", "tip_order_" + n + "_content_2", "tip_order_" + n + "_content_3"}};
  }
  return {"tip_5", "tip_title_3", {"tip_3_content_1", "tip_3_content_2", "tip_3_content_3"}};  // a won 3 x 3
}

std::vector<PageText> pageTexts(int order) {
  return {
      {"tip_1", "what_is_magic_square", {"tip_4_content_1"}},  // a solved board
      {"tip_2", "", {"tip_4_content_2"}},                      // dragging a tile
      {"tip_3", "", {"tip_4_content_3"}},                      // the sum badges
      {"tip_4", "tip_title_4", {"tip_4_content_4", "tip_4_content_5"}},  // the board's buttons
      orderTips(order),
  };
}

// One arrangement of the dialog, in its design units: the card, the title row, the page arrows
// with the counter between them, and the pages: the picture beside the text or above it.
struct HelpShape {
  Vec2 card;
  float titleFont, titleHeight, buttonScale;
  Vec2 prevAt, prevPosition, nextAt, nextPosition;  // the arrows
  Vec2 counterPosition;                             // from the bottom
  float counterFont;
  Vec2 pageOffset, pageSize, illustration, column;
  bool stacked;  // the picture above the text
  float headingHeight, headingFont, paragraphFont;
  KeysTable keys;
};

constexpr float kButtonSide = 64;
constexpr float kHeadingGap = 12;

// A roomy card with the picture beside the text, for a large window lying on its side.
constexpr HelpShape kWide{{1040, 600}, 40, 64, 1, anchor::kBottom, {-150, 56}, anchor::kBottom, {150, 56},
                          {0, 56}, 28, {0, 4}, {960, 400}, {400, 300}, {520, 380}, false, 56, 32, 24,
                          KeysTable{48, 24, 0, 20, {500, 260, 190}}};
// A small window on its side (down to the desktop's smallest): the arrows at the card's sides, the
// counter at the bottom.
constexpr HelpShape kCompact{{800, 433}, 32, 56, 1.02f, anchor::kLeft, {44, -20}, anchor::kRight, {-44, -20},
                             {0, 24}, 22, {0, -18}, {616, 303}, {232, 174}, {372, 303}, false, 36, 26, 19,
                             KeysTable{36, 20, 5, 19, {300, 176, 130}}};
// A phone's browser on its side (320 high): a card as large as the window at the least scale
// that keeps the buttons at a finger's width and the text readable, with no title (the help
// button said it) and no picture, the text across the card between the arrows.
constexpr HelpShape kLow{{560, 360}, 26, 0, 1.1f, anchor::kLeft, {44, -10}, anchor::kRight, {-44, -10},
                         {0, 16}, 18, {0, 12}, {380, 310}, {0, 0}, {380, 310}, false, 30, 22, 18,
                         KeysTable{30, 18, 4, 18, {190, 110, 80}}};
// Standing upright: the picture over the text, larger arrows under them.
constexpr HelpShape kTall{{500, 940}, 34, 64, 1.25f, anchor::kBottom, {-140, 60}, anchor::kBottom, {140, 60},
                          {0, 60}, 26, {0, 4}, {468, 720}, {400, 300}, {468, 404}, true, 48, 30, 22,
                          KeysTable{48, 24, 6, 22, {190, 144, 124}}};
// A small phone upright: the same with the arrows and the close button larger still, so the card
// can keep them at a finger's width at the scale its text needs.
constexpr HelpShape kTallSmall{{500, 940}, 34, 64, 1.5f, anchor::kBottom, {-140, 64}, anchor::kBottom, {140, 64},
                               {0, 64}, 26, {0, 4}, {468, 720}, {400, 300}, {468, 404}, true, 48, 30, 22,
                               KeysTable{48, 24, 6, 22, {190, 144, 124}}};
// The narrowest phone upright (320 x 480): a shorter card with a smaller picture, so that the
// scale the window leaves it keeps the text and the buttons at their least.
constexpr HelpShape kPhone{{500, 780}, 34, 64, 1.4f, anchor::kBottom, {-140, 56}, anchor::kBottom, {140, 56},
                           {0, 56}, 25, {0, 2}, {468, 576}, {160, 120}, {468, 444}, true, 48, 30, 25,
                           KeysTable{48, 28, 6, 25, {190, 144, 124}}};

// The heading on top of the text column and the paragraphs sharing the height below.
void textPlaces(std::vector<Place>& out, const std::string& page, const PageText& content, const HelpShape& s) {
  float top = 0;
  if (!content.heading.empty()) {
    out.push_back({page + "/Text/Heading", anchor::kTop, {0, -s.headingHeight / 2}, {s.column.x, s.headingHeight}, 1,
                   s.headingFont});
    top = s.headingHeight + kHeadingGap;
  }
  const float slot = (s.column.y - top) / static_cast<float>(content.paragraphs.size());
  for (size_t i = 0; i < content.paragraphs.size(); ++i) {
    const float centre = top + slot * (static_cast<float>(i) + 0.5f);
    out.push_back({page + "/Text/Paragraph_" + std::to_string(i + 1), anchor::kTop, {0, -centre}, {s.column.x, slot}, 1,
                   s.paragraphFont});
  }
}

void pagePlaces(std::vector<Place>& out, const std::string& page, const PageText& content, const HelpShape& s) {
  out.push_back({page, anchor::kCenter, s.pageOffset, s.pageSize});
  if (s.stacked) {
    out.push_back({page + "/Illustration", anchor::kTop, {0, -s.illustration.y / 2}, s.illustration});
    out.push_back({page + "/Text", anchor::kBottom, {0, s.column.y / 2}, s.column});
  } else {
    out.push_back({page + "/Illustration", anchor::kLeft, {s.illustration.x / 2, 0}, s.illustration});
    out.push_back({page + "/Text", anchor::kRight, {-s.column.x / 2, 0}, s.column});
  }
  textPlaces(out, page, content, s);
}

card_fit::Arrangement arrangement(const HelpShape& s, const std::vector<PageText>& pages,
                                  platform::SceneObject& keysPage) {
  const float button = kButtonSide * s.buttonScale;
  const float corner = std::max(s.titleHeight / 2 + 20, button / 2 + 8);
  // Without a title row the title shrinks to nothing at the card's top edge.
  const Place title = s.titleHeight > 0 ? Place{"Title", anchor::kTop, {0, -corner},
                                                {s.card.x - 2 * (button + 24), s.titleHeight}, 1, s.titleFont}
                                        : Place{"Title", anchor::kTop, {}, {}, 0, s.titleFont};
  std::vector<Place> places = {
      title,
      {"Back", anchor::kTopRight, {-(button / 2 + 12), -corner}, {kButtonSide, kButtonSide}, s.buttonScale},
      {"Prev", s.prevAt, s.prevPosition, {kButtonSide, kButtonSide}, s.buttonScale},
      {"Next", s.nextAt, s.nextPosition, {kButtonSide, kButtonSide}, s.buttonScale},
      {"PageNumber", anchor::kBottom, s.counterPosition, {160, s.counterFont * 1.6f}, 1, s.counterFont},
  };
  for (size_t i = 0; i < pages.size(); ++i) pagePlaces(places, "Tip_" + std::to_string(i + 1), pages[i], s);
  const std::string keys = "Tip_" + std::to_string(pages.size() + 1);
  places.push_back({keys, anchor::kCenter, s.pageOffset, s.pageSize});
  for (Place& p : keysPlaces(keys, s.keys, s.pageSize)) places.push_back(std::move(p));
  const float smallestText = std::min({s.paragraphFont, s.keys.fontSize, s.counterFont});
  const KeysTable table = s.keys;
  return {s.card, std::move(places), button, smallestText,
          [&keysPage, table](float pixelsPerUnit) { arrangeKeys(keysPage, table, pixelsPerUnit); }};
}

platform::UiText& localisedLabel(platform::SceneObject& parent, const std::string& name, const std::string& key) {
  platform::UiText& text = label(parent, name, "", 24, anchor::kTop, {}, {}, palette::kText);
  text.object().add<LocalLanguageController>(key);
  return text;
}

// The text column: an optional bold heading, then the paragraphs. Under a heading they read from
// the top; a lone paragraph sits beside (or under) the picture's middle.
void buildTextColumn(platform::SceneObject& page, const PageText& content) {
  using Align = platform::UiText::Align;
  platform::SceneObject& column = panel(page, "Text", anchor::kCenter, {}, {});
  column.add<TextColumn>();
  if (!content.heading.empty()) {
    platform::UiText& heading = localisedLabel(column, "Heading", content.heading);
    heading.bold = true;
    heading.align = Align::MiddleLeft;
  }
  for (size_t i = 0; i < content.paragraphs.size(); ++i) {
    localisedLabel(column, "Paragraph_" + std::to_string(i + 1), content.paragraphs[i]).align =
        content.heading.empty() ? Align::MiddleLeft : Align::UpperLeft;
  }
}

void buildPage(platform::SceneObject& dialog, int number, const PageText& content) {
  platform::SceneObject& page = panel(dialog, "Tip_" + std::to_string(number), anchor::kCenter, {}, {});
  image(page, "Illustration", sprite(content.illustration, "help"), anchor::kCenter, {}, {}).preserveAspect = true;
  buildTextColumn(page, content);
}

void buildControls(platform::SceneObject& dialog, HelpUIController& controller, std::function<void()> onBack) {
  label(dialog, "Title", "", 40, anchor::kTop, {}, {}).object().add<LocalLanguageController>(
      LanguageManager::GameLanguageString::how_to_play);
  iconButton(dialog, "Back", sprite("close", "icons"), anchor::kTopRight, {}, kButtonSide, std::move(onBack));
  iconButton(dialog, "Prev", sprite("prev", "icons"), anchor::kBottom, {}, kButtonSide,
             [&controller] { controller.prevTip(); });
  label(dialog, "PageNumber", "", 28, anchor::kBottom, {}, {}, palette::kTextSecondary);
  iconButton(dialog, "Next", sprite("next", "icons"), anchor::kBottom, {}, kButtonSide,
             [&controller] { controller.nextTip(); });
}

}  // namespace

platform::SceneObject& buildHelpPanel(platform::SceneObject& canvas, int order, std::function<void()> onBack) {
  platform::SceneObject& helpPanel = platform::createUiObject("HelpPanel", &canvas);
  helpPanel.get<platform::UiRect>()->stretch();
  dimLayer(helpPanel, "Dim");

  platform::SceneObject& dialog = card(helpPanel, "HelpDialog", anchor::kCenter, {0, 0}, kWide.card);
  dialog.add<ReaderCard>();
  platform::Animator& pop = dialog.add<platform::Animator>();
  pop.clip = platform::Animator::Clip::Pop;
  pop.setEnabled(false);  // the controller plays it at each opening

  auto& controller = helpPanel.add<HelpUIController>();
  controller.HelpDialog = &dialog;
  const std::vector<PageText> pages = pageTexts(order);
  for (size_t i = 0; i < pages.size(); ++i) buildPage(dialog, static_cast<int>(i) + 1, pages[i]);
  platform::SceneObject& keys = buildKeysPage(dialog, static_cast<int>(pages.size()) + 1);
  buildControls(dialog, controller, std::move(onBack));
  auto& fitter = dialog.add<CardFitter>();
  fitter.wide = {arrangement(kWide, pages, keys), arrangement(kCompact, pages, keys), arrangement(kLow, pages, keys)};
  fitter.tall = {arrangement(kTall, pages, keys), arrangement(kTallSmall, pages, keys), arrangement(kPhone, pages, keys)};
  fitter.fit();

  helpPanel.setActive(false);
  return helpPanel;
}

}  // namespace scenes

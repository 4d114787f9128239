#include "scenes/help_panel.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "i18n/local_language_controller.h"
#include "kit/scene_kit.h"
#include "scenes/help_keys_page.h"
#include "screens/help_ui_controller.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using Id = LanguageManager::GameLanguageString;

// What each illustrated page says; page k shows the illustration tip_k of the sheet "help". The
// page of keys follows them.
struct PageText {
  std::optional<Id> heading;
  std::vector<Id> paragraphs;
};

const std::vector<PageText>& pageTexts() {
  static const std::vector<PageText> pages = {
      {Id::what_is_magic_square, {Id::tip_4_content_1}},  // a solved board
      {std::nullopt, {Id::tip_4_content_2}},                 // dragging a tile
      {std::nullopt, {Id::tip_4_content_3}},                 // the sum badges
      {Id::tip_title_4, {Id::tip_4_content_4, Id::tip_4_content_5}},  // the board's buttons
      {Id::tip_title_3, {Id::tip_3_content_1, Id::tip_3_content_2, Id::tip_3_content_3}},  // a won 3 x 3
  };
  return pages;
}

constexpr platform::Vec2 kCardSize{1040, 600};
constexpr platform::Vec2 kPageSize{960, 400};
constexpr platform::Vec2 kIllustrationSize{400, 300};
constexpr platform::Vec2 kColumnSize{520, 380};
constexpr float kHeadingHeight = 56;
constexpr float kHeadingGap = 12;
constexpr float kButtonSide = 64;

platform::UiText& localisedLabel(platform::SceneObject& parent, const std::string& name, Id id, float fontSize,
                                 platform::Vec2 position, platform::Vec2 size, platform::UiText::Align align) {
  platform::UiText& text = label(parent, name, "", fontSize, anchor::kTop, position, size, palette::kText, align);
  text.object().add<LocalLanguageController>(id);
  return text;
}

// The text column: an optional bold heading on top, the paragraphs sharing the height below.
// Under a heading they read from the top; a lone paragraph sits beside the picture's middle.
void buildTextColumn(platform::SceneObject& page, const PageText& content) {
  using Align = platform::UiText::Align;
  platform::SceneObject& column =
      panel(page, "Text", anchor::kRight, {-kColumnSize.x / 2, 0}, kColumnSize);
  float top = 0;
  if (content.heading) {
    localisedLabel(column, "Heading", *content.heading, 32, {0, -kHeadingHeight / 2},
                   {kColumnSize.x, kHeadingHeight}, Align::MiddleLeft)
        .bold = true;
    top = kHeadingHeight + kHeadingGap;
  }
  const Align align = content.heading ? Align::UpperLeft : Align::MiddleLeft;
  const float slot = (kColumnSize.y - top) / static_cast<float>(content.paragraphs.size());
  for (size_t i = 0; i < content.paragraphs.size(); ++i) {
    const float centre = top + slot * (static_cast<float>(i) + 0.5f);
    localisedLabel(column, "Paragraph_" + std::to_string(i + 1), content.paragraphs[i], 24, {0, -centre},
                   {kColumnSize.x, slot}, align);
  }
}

void buildPage(platform::SceneObject& dialog, int number, const PageText& content) {
  const std::string k = std::to_string(number);
  platform::SceneObject& page = panel(dialog, "Tip_" + k, anchor::kCenter, {0, 4}, kPageSize);
  image(page, "Illustration", sprite("tip_" + k, "help"), anchor::kLeft, {kIllustrationSize.x / 2, 0},
        kIllustrationSize)
      .preserveAspect = true;
  buildTextColumn(page, content);
}

void buildControls(platform::SceneObject& dialog, HelpUIController& controller, std::function<void()> onBack) {
  label(dialog, "Title", "", 40, anchor::kTop, {0, -52}, {640, 64}).object().add<LocalLanguageController>(
      Id::how_to_play);
  iconButton(dialog, "Back", sprite("close", "icons"), anchor::kTopRight, {-56, -52}, kButtonSide,
             std::move(onBack));
  iconButton(dialog, "Prev", sprite("prev", "icons"), anchor::kBottom, {-150, 56}, kButtonSide,
             [&controller] { controller.prevTip(); });
  label(dialog, "PageNumber", "", 28, anchor::kBottom, {0, 56}, {160, kButtonSide}, palette::kTextSecondary);
  iconButton(dialog, "Next", sprite("next", "icons"), anchor::kBottom, {150, 56}, kButtonSide,
             [&controller] { controller.nextTip(); });
}

}  // namespace

platform::SceneObject& buildHelpPanel(platform::SceneObject& canvas, std::function<void()> onBack) {
  platform::SceneObject& helpPanel = platform::createUiObject("HelpPanel", &canvas);
  helpPanel.get<platform::UiRect>()->stretch();
  dimLayer(helpPanel, "Dim");

  platform::SceneObject& dialog = card(helpPanel, "HelpDialog", anchor::kCenter, {0, 0}, kCardSize);
  platform::Animator& pop = dialog.add<platform::Animator>();
  pop.clip = platform::Animator::Clip::Pop;
  pop.setEnabled(false);  // the controller plays it at each opening

  auto& controller = helpPanel.add<HelpUIController>();
  controller.HelpDialog = &dialog;
  const auto& pages = pageTexts();
  for (size_t i = 0; i < pages.size(); ++i) buildPage(dialog, static_cast<int>(i) + 1, pages[i]);
  buildKeysPage(dialog, static_cast<int>(pages.size()) + 1, {0, 4}, kPageSize);
  buildControls(dialog, controller, std::move(onBack));

  helpPanel.setActive(false);
  return helpPanel;
}

}  // namespace scenes

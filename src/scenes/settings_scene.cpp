/*
 * Builds the settings screen in two steps: the objects are made once with no final place, then a
 * layout function sizes them for the window's shape. The controller sits on the canvas root and is
 * given the title and, for each setting, its name, value text and focus ring. The layout works
 * from the collected object pointers alone and is handed to the WindowShapeFollower.
 */
#include "scenes/settings_scene.h"

#include <algorithm>
#include <array>

#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "scenes/screen_top.h"
#include "screens/settings_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kNameFont = 30;
constexpr float kRowHeight = 72;
constexpr float kCardPadding = 24;
constexpr float kLandscapeCard = 880;
constexpr Vec2 kValueButton{400, kRowHeight};
constexpr float kRingOutset = 6;  // the focus ring's width beyond the value button
// Taken from the controller's own list, so the arrays and the card's height follow the number of
// settings.
constexpr std::size_t kRows = SettingsUIController::kSettings.size();

// What the layout moves when the window changes shape.
struct SettingsScreen {
  SceneObject* frame = nullptr;
  ScreenTop top;
  SceneObject* card = nullptr;
  std::array<SceneObject*, kRows> names{};
  std::array<SceneObject*, kRows> rings{};
  std::array<SceneObject*, kRows> values{};
};

void rows(SceneObject& card, SettingsUIController& ui, SettingsScreen& screen) {
  for (std::size_t i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i);
    platform::UiText& name = label(card, "Name" + n, "", kNameFont, anchor::kTopLeft, {0, 0}, {0, 0},
                                   palette::kText, platform::UiText::Align::MiddleLeft);
    screen.names[i] = &name.object();
    screen.rings[i] = &focusRing(card, "FocusRing" + n);
    // The index is captured by value because it changes with the loop; a press moves setting i one
    // step forward.
    platform::UiButton& value = textButton(card, "Value" + n, "", anchor::kTopLeft, {0, 0}, kValueButton, false,
                                           [&ui, i] { ui.Step(i, 1); });
    screen.values[i] = &value.object();
    ui.Rows[i] = {&name, value.object().findChild("Text")->get<platform::UiText>(), screen.rings[i]};
  }
}

void layOutSettings(const SettingsScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float top = placeScreenTop(screen.top, shape);
  const float cardWidth = std::min(kLandscapeCard, shape.size.x - 2 * kMargin);
  // The rows keep their height while there is room, and share what there is when there is less.
  const float room = shape.size.y - top - kMargin - 2 * kCardPadding - (kRows - 1) * kSpacing;
  // With six rows and 360 units of room each row gets 60 instead of 72, and the card then ends
  // exactly one margin above the window's bottom.
  const float row = std::min(kRowHeight, room / kRows);
  const float cardHeight = 2 * kCardPadding + kRows * row + (kRows - 1) * kSpacing;
  place(*screen.card, {0, -(top + cardHeight / 2)}, {cardWidth, cardHeight});
  const float inner = cardWidth - 2 * kCardPadding;
  // The value takes at most half of the inner width, leaving the rest to the name: a card 880 wide
  // has 832 inside and keeps the full 400, one 648 wide has 600 inside and gives 300.
  const float valueWidth = std::min(kValueButton.x, inner / 2);
  const Vec2 value{valueWidth, row};
  for (std::size_t i = 0; i < kRows; ++i) {
    const float y = kCardPadding + static_cast<float>(i) * (row + kSpacing);
    placeTopLeft(*screen.names[i], kCardPadding, y, {inner - valueWidth - kSpacing, row});
    const float valueLeft = cardWidth - kCardPadding - valueWidth;
    // The ring starts 6 units before the button and is 12 larger in both directions, which leaves
    // an even rim around it.
    placeTopLeft(*screen.rings[i], valueLeft - kRingOutset, y - kRingOutset,
                 {valueWidth + 2 * kRingOutset, row + 2 * kRingOutset});
    placeTopLeft(*screen.values[i], valueLeft, y, value);
    // Must follow placeTopLeft, whose resulting position is read back here, because
    // placeTextButton takes a position and not a left and top edge.
    placeTextButton(*screen.values[i], screen.values[i]->get<platform::UiRect>()->position, value);
  }
}

void buildSettingsScene() {
  menuBackground();
  SceneObject& root = canvas("SettingsCanvas");
  auto& ui = root.add<SettingsUIController>();
  SettingsScreen screen;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  screen.top = screenTop(frame, [&ui] { ui.Back(); });
  ui.Title = screen.top.title;
  screen.card = &card(frame, "SettingsCard", anchor::kTop, {0, 0}, {0, 0});
  rows(*screen.card, ui, screen);
  // Comes after the title and rows are wired, as their labels were created empty.
  ui.showTexts();
  // The struct is captured by copy since the local one ends with this function; it must therefore
  // be completely filled in by now.
  root.add<WindowShapeFollower>().follow([screen] { layOutSettings(screen, currentScreenShape()); });
}

}  // namespace

void registerSettingsScene() { platform::registerScene("settings", buildSettingsScene); }

}  // namespace scenes

/*
 * Builds the screen where the player picks a new board's order and difficulty, and lays it out for
 * the window's shape. The builder functions create controls without a size and record them in
 * NewBoardScreen for the layout and in the controller's fields for its own use. Clicks go straight
 * to the controller, while positions and sizes come from layOutNewBoard, which the controller's
 * Arrange callback and the window follower share. The layout works down the card with a running y,
 * so the height of one row decides where the next begins.
 */
#include "scenes/new_board_scene.h"

#include <algorithm>
#include <array>
#include <string>

#include "i18n/language_manager.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_top.h"
#include "scenes/screen_shape.h"
#include "screens/new_board_ui_controller.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kLabelFont = 30;
constexpr float kLineFont = 28;
constexpr float kButtonHeight = 72;
constexpr float kCardPadding = 24;
constexpr float kLandscapeCard = 880;
constexpr float kLabelShare = 0.3f;  // of the card's inner width, left of the buttons in landscape
constexpr float kLabelHeight = 44;   // above the buttons in portrait
constexpr float kLineHeight = 36;
constexpr float kLineGap = 8;
constexpr float kActionWidth = 320;
// Both counts come from the controller, so the arrays here and the loops that fill its button
// lists keep to its own number of choices.
constexpr std::size_t kOrders = NewBoardUIController::kOrders.size();
constexpr std::size_t kGrades = NewBoardUIController::kGrades;

// What the layout moves when the window changes shape.
struct NewBoardScreen {
  // These pointers own nothing, so the struct can be copied into the Arrange callback, but only
  // after the build has filled it.
  SceneObject* frame = nullptr;
  ScreenTop top;
  SceneObject* card = nullptr;
  SceneObject* sizeLabel = nullptr;
  SceneObject* difficultyLabel = nullptr;
  std::array<SceneObject*, kOrders> orders{};
  std::array<SceneObject*, kGrades> grades{};
  std::array<SceneObject*, 3> lines{};  // the note, the board in play, the best time
  SceneObject* play = nullptr;
  SceneObject* fresh = nullptr;
};

std::string text(const char* key) { return LanguageManager::Instance().getStringByKey(key); }

SceneObject& rowLabel(SceneObject& card, const std::string& name, const char* key) {
  return label(card, name, text(key), kLabelFont, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kText,
               platform::UiText::Align::MiddleLeft)
      .object();
}

SceneObject& line(SceneObject& card, const std::string& name, platform::Color colour) {
  return label(card, name, "", kLineFont, anchor::kTopLeft, {0, 0}, {0, 0}, colour).object();
}

// Each handler captures its order or grade by value, because the loop's variables are gone by the
// time a button is clicked. Grades count from 1 while the arrays count from 0: index 0 holds
// "Grade1", which chooses grade 1.
void choices(SceneObject& card, NewBoardUIController& ui, NewBoardScreen& screen) {
  for (std::size_t i = 0; i < kOrders; ++i) {
    const int order = NewBoardUIController::kOrders[i];
    const std::string n = std::to_string(order);
    screen.orders[i] = &textButton(card, "Order" + n + "Choice", n + " × " + n, anchor::kTopLeft, {0, 0}, {0, 0},
                                   false, [&ui, order] { ui.ChooseOrder(order); })
                            .object();
    ui.OrderButtons[i] = screen.orders[i];
  }
  for (std::size_t i = 0; i < kGrades; ++i) {
    const int grade = static_cast<int>(i) + 1;
    screen.grades[i] = &textButton(card, "Grade" + std::to_string(grade), std::to_string(grade), anchor::kTopLeft,
                                   {0, 0}, {0, 0}, false, [&ui, grade] { ui.ChooseGrade(grade); })
                            .object();
    ui.GradeButtons[i] = screen.grades[i];
  }
}

void texts(SceneObject& card, NewBoardUIController& ui, NewBoardScreen& screen) {
  screen.sizeLabel = &rowLabel(card, "SizeLabel", "new_board_size");
  screen.difficultyLabel = &rowLabel(card, "DifficultyLabel", "new_board_difficulty");
  // The order of this list matters twice: the controller's fields below pick the lines by index,
  // and the layout stacks them from first to last.
  screen.lines = {&line(card, "Note", palette::kTextSecondary), &line(card, "Status", palette::kText),
                  &line(card, "Best", palette::kText)};
  ui.Note = screen.lines[0]->get<platform::UiText>();
  ui.Status = screen.lines[1]->get<platform::UiText>();
  ui.Best = screen.lines[2]->get<platform::UiText>();
  for (SceneObject* line : screen.lines) line->add<ReaderNote>();
}

void actions(SceneObject& card, NewBoardUIController& ui, NewBoardScreen& screen) {
  screen.play = &textButton(card, "PlayButton", "", anchor::kTopLeft, {0, 0}, {0, 0}, true, [&ui] { ui.Play(); })
                     .object();
  screen.fresh = &textButton(card, "FreshButton", text("new_board_fresh"), anchor::kTopLeft, {0, 0}, {0, 0}, false,
                             [&ui] { ui.PlayFresh(); })
                      .object();
  ui.PlayButton = screen.play;
  ui.FreshButton = screen.fresh;
}

// `buttons` side by side in a row `width` wide from `left`, `top` below the card's top.
template <std::size_t N>
void buttonRow(const std::array<SceneObject*, N>& buttons, float left, float top, float width, float height) {
  // The gap shrinks with the row, so that the gaps together stay under a quarter of its width.
  // Five buttons in a width of 400 get a gap of at most 400 / 20 = 20, and with that gap each is
  // (400 - 80) / 5 = 64 wide.
  const float gap = std::min(kSpacing, width / (4 * static_cast<float>(N)));
  const Vec2 size{(width - static_cast<float>(N - 1) * gap) / static_cast<float>(N), height};
  for (std::size_t i = 0; i < N; ++i) {
    const float x = left + static_cast<float>(i) * (size.x + gap);
    SceneObject& button = *buttons[i];
    placeTopLeft(button, x, top, size);
    // The position is read back from the rect, so this call has to follow placeTopLeft, which puts
    // the button there.
    placeTextButton(button, button.get<platform::UiRect>()->position, size);
  }
}

// A row of choices with its label: beside the buttons in landscape, above them in portrait.
// Returns the row's height.
template <std::size_t N>
float choiceRow(SceneObject& rowName, const std::array<SceneObject*, N>& buttons, const ScreenShape& shape,
                float top, float inner, float height) {
  // In portrait the label's height adds to the row: with buttons 72 high it returns 44 + 8 + 72 =
  // 124. In landscape the label takes 0.3 of the inner width, about 250 of 832, and the row is
  // only as high as its buttons.
  if (shape.portrait) {
    placeTopLeft(rowName, kCardPadding, top, {inner, kLabelHeight});
    buttonRow(buttons, kCardPadding, top + kLabelHeight + kLineGap, inner, height);
    return kLabelHeight + kLineGap + height;
  }
  const float labelWidth = inner * kLabelShare;
  placeTopLeft(rowName, kCardPadding, top, {labelWidth, height});
  buttonRow(buttons, kCardPadding + labelWidth + kSpacing, top, inner - labelWidth - kSpacing, height);
  return height;
}

void layOutNewBoard(const NewBoardScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  const float top = placeScreenTop(screen.top, shape);
  // The card stops growing at 880 and otherwise leaves a margin on each side; at full width the
  // padding leaves 880 - 48 = 832 for the rows.
  const float cardWidth = std::min(kLandscapeCard, shape.size.x - 2 * kMargin);
  const float inner = cardWidth - 2 * kCardPadding;
  const float button = shape.touch(kButtonHeight);
  float y = kCardPadding;
  y += choiceRow(*screen.sizeLabel, screen.orders, shape, y, inner, button) + kSpacing;
  y += choiceRow(*screen.difficultyLabel, screen.grades, shape, y, inner, button) + kLineGap;
  for (SceneObject* line : screen.lines) {
    // A line as tall as it wraps to (the note runs to two lines on a narrow card).
    const float points = shape.pointsPerUnit;
    // The text is measured in points, so the width is scaled up for the call and the height
    // divided back into layout units. An empty or single line still gets at least kLineHeight,
    // which keeps the rows below steady.
    const float height =
        std::max(kLineHeight, platform::textBlockSize(*line->get<platform::UiText>(), inner * points, points).y / points);
    placeTopLeft(*line, kCardPadding, y, {inner, height});
    y += height + kLineGap;
  }
  // The loop has already added a line gap after the last line; this swaps it for the wider spacing
  // before the action buttons.
  y += kSpacing - kLineGap;
  // Play, and beside it a fresh board when one is in play; centred.
  const float action = std::min(kActionWidth, (inner - kSpacing) / 2);
  // The row depends on whether the fresh button is active at this moment, so the layout has to run
  // again after that changes. The action width is capped at half the inner width less half the
  // spacing, which lets the pair fit on a narrow card too.
  if (screen.fresh->activeSelf()) {
    const std::array<SceneObject*, 2> pair{screen.play, screen.fresh};
    buttonRow(pair, kCardPadding + inner / 2 - action - kSpacing / 2, y, 2 * action + kSpacing, button);
  } else {
    buttonRow(std::array<SceneObject*, 1>{screen.play}, kCardPadding + (inner - action) / 2, y, action, button);
  }
  const float cardHeight = y + button + kCardPadding;
  // Half the spare height goes above the card. With 800 free and a card of 600 it starts 100 below
  // the heading; a card taller than the room gets 0 and starts right under the heading instead of
  // sliding up over it.
  const float below = std::max(0.0f, (shape.size.y - top - kMargin - cardHeight) / 2);
  place(*screen.card, {0, -(top + below + cardHeight / 2)}, {cardWidth, cardHeight});
}

// The keys' focus: back, the orders, the difficulties, then play and a fresh board.
void keysFocus(SceneObject& card, const NewBoardScreen& screen) {
  // The targets are listed in this order, with back last and the only one flagged true. The fresh
  // button is listed whether or not it is active.
  MenuFocus& focus = menuFocus(card);
  for (SceneObject* button : screen.orders) focus.Targets.push_back({button, false});
  for (SceneObject* button : screen.grades) focus.Targets.push_back({button, false});
  focus.Targets.push_back({screen.play, false});
  focus.Targets.push_back({screen.fresh, false});
  focus.Targets.push_back({screen.top.back, true});
}

void buildNewBoardScene() {
  menuBackground();
  SceneObject& root = canvas("NewBoardCanvas");
  root.add<ScreenReader>();
  auto& ui = root.add<NewBoardUIController>();
  NewBoardScreen screen;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  screen.top = screenTop(frame, [&ui] { ui.Back(); });
  screen.top.title->text = text("entry_new_board");
  screen.card = &card(frame, "NewBoardCard", anchor::kTop, {0, 0}, {0, 0});
  texts(*screen.card, ui, screen);
  choices(*screen.card, ui, screen);
  actions(*screen.card, ui, screen);
  keysFocus(*screen.card, screen);
  // The callback outlives this function, so it copies the screen by value, and every control must
  // exist before this line. The shape is read on each call, not stored, so a later call sees the
  // current window. It is set before follow() because the follower is handed this same callback.
  ui.Arrange = [screen] { layOutNewBoard(screen, currentScreenShape()); };
  ui.show();
  root.add<WindowShapeFollower>().follow(ui.Arrange);
}

}  // namespace

void registerNewBoardScene() { platform::registerScene("new_board", buildNewBoardScene); }

}  // namespace scenes

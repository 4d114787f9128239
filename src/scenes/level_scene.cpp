#include "scenes/level_scene.h"

#include <algorithm>

#include "i18n/language_manager.h"
#include "platform/ui.h"
#include "kit/look.h"
#include "kit/reader_lines.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "screens/level_select_ui_controller.h"
#include "screens/scroll_bar.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;
using Text = LanguageManager::GameLanguageString;

constexpr int kLandscapeColumns = 5;
constexpr int kPortraitColumns = 4;
constexpr float kEntry = 96;
constexpr float kNumberSize = 38;  // of the level numbers, in an entry of kEntry
// The grade's pips under the number, in an entry of kEntry: their size, their centre's height
// over the entry's bottom.
constexpr Vec2 kEntryGrade{56, 11.2f};
constexpr float kEntryGradeLift = 20;
constexpr float kLargestPortraitEntry = 136;
constexpr float kGridPadding = 8;
constexpr float kBarWidth = 8;
constexpr float kBarGap = 12;
constexpr float kListToCard = 48;
constexpr float kCardWidth = 440;
constexpr float kCardPadding = 24;
// The mini boards are built at this side and scaled to the room the card gives them.
constexpr float kBuiltBoard = 320;
constexpr float kLargestBoard = 360;
constexpr float kTitleHeight = 56;
constexpr float kBestTimeHeight = 36;
// The preview's grade: a line of text over the pips.
constexpr float kGradeTextSize = 24;
constexpr float kGradeTextHeight = 32;
constexpr Vec2 kPreviewPips{90, 18};
constexpr float kGradeHeight = kGradeTextHeight + kPreviewPips.y + 6;
constexpr Vec2 kPlayButton{280, 80};
constexpr float kHeadingHeight = 64;

// What the layout moves when the window changes shape.
struct LevelScreen {
  LevelSelectUIController* ui = nullptr;
  SceneObject* frame = nullptr;
  SceneObject* back = nullptr;
  SceneObject* heading = nullptr;
  SceneObject* list = nullptr;
  platform::GridLayout* grid = nullptr;
  SceneObject* bar = nullptr;
  SceneObject* card = nullptr;
  SceneObject* title = nullptr;
  SceneObject* boards[2] = {nullptr, nullptr};  // the preview panel and the holder of the hidden boards
  SceneObject* bestTime = nullptr;
  SceneObject* grade = nullptr;
  SceneObject* play = nullptr;
};

std::string text(Text id) { return LanguageManager::Instance().getStringByEnumValue(id); }

// The level number and the grade's pips grow with their entry.
void fitEntry(SceneObject& entry, float cell) {
  const float scale = cell / kEntry;
  if (SceneObject* number = entry.findChild("Number")) number->get<platform::UiText>()->fontSize = kNumberSize * scale;
  if (SceneObject* grade = entry.findChild(LevelSelectUIController::kGradeMark)) {
    place(*grade, {0, kEntryGradeLift * scale}, {kEntryGrade.x * scale, kEntryGrade.y * scale});
  }
}

// One list entry: the state badge as the button's face, the number in the middle, and the ring
// of the selection reaching halfway to the neighbours; all follow the grid's cell size.
SceneObject& levelEntry(SceneObject& parent) {
  SceneObject& entry = platform::createUiObject("Level", &parent);
  entry.add<platform::UiImage>();
  entry.add<platform::UiButton>();
  platform::UiText& number = label(entry, "Number", "", kNumberSize, anchor::kCenter, {0, 2}, {0, 0});
  number.object().get<platform::UiRect>()->stretch();
  number.font = numberFont();
  number.bold = true;
  platform::UiImage& mark = image(entry, LevelSelectUIController::kSelectionMark, sprite("entry_selected", "levels"),
                                  anchor::kCenter, {0, 0}, {0, 0});
  mark.object().get<platform::UiRect>()->stretch(-kSpacing / 2);
  mark.raycastTarget = false;
  mark.object().setActive(false);
  platform::UiImage& grade =
      image(entry, LevelSelectUIController::kGradeMark, nullptr, anchor::kBottom, {0, kEntryGradeLift}, kEntryGrade);
  grade.raycastTarget = false;
  grade.object().setActive(false);
  if (const auto* grid = parent.get<platform::GridLayout>()) fitEntry(entry, grid->cellSize.x);
  return entry;
}

void levelList(SceneObject& frame, LevelSelectUIController& ui, LevelScreen& screen) {
  const ScrollGrid list = scrollGrid(frame, "LevelList", anchor::kTopLeft, {0, 0}, {0, 0},
                                     {{kEntry, kEntry}, kSpacing, kLandscapeColumns, kGridPadding});
  ui.mScrollView = &list.scroll.object();
  ui.ScrollContent = &list.content;
  ui.LevelIconPref = levelEntry;
  screen.list = &list.scroll.object();
  screen.grid = list.content.get<platform::GridLayout>();
  screen.bar = &addScrollBar(frame, list.scroll, kBarWidth);
}

// The grade's text over its pips, both centred; placeGrade sizes them.
SceneObject& previewGrade(SceneObject& column) {
  SceneObject& grade = panel(column, "PreviewGrade", anchor::kTopLeft, {0, 0}, {0, 0});
  label(grade, "GradeText", "", kGradeTextSize, anchor::kTop, {0, 0}, {0, 0}, palette::kTextSecondary);
  platform::UiImage& pips = image(grade, LevelSelectUIController::kGradeMark, nullptr, anchor::kBottom,
                                  {0, kPreviewPips.y / 2}, kPreviewPips);
  pips.raycastTarget = false;
  grade.setActive(false);
  return grade;
}

void placeGrade(const LevelScreen& screen, float left, float top, float width) {
  placeTopLeft(*screen.grade, left, top, {width, kGradeHeight});
  if (SceneObject* text = screen.grade->findChild("GradeText")) {
    place(*text, {0, -kGradeTextHeight / 2}, {width, kGradeTextHeight});
  }
}

// The three mini boards wait, hidden, in a holder; the preview moves the one of the order into
// the preview panel.
void preview(SceneObject& frame, LevelSelectUIController& ui, LevelScreen& screen) {
  SceneObject& column = card(frame, "PreviewCard", anchor::kTopLeft, {0, 0}, {0, 0});
  SceneObject& title = panel(column, "PreviewTitle", anchor::kTopLeft, {0, 0}, {0, 0});
  platform::UiText& t = title.add<platform::UiText>();
  t.font = uiFont();
  t.fontSize = 34;
  t.bold = true;
  t.color = themed(palette::kText);
  ui.PreviewTitle = &title;
  const Vec2 boardSize{kBuiltBoard, kBuiltBoard};
  ui.PreviewPanel = &panel(column, "PreviewPanel", anchor::kTopLeft, {0, 0}, boardSize);
  SceneObject& holder = panel(column, "PreviewBoards", anchor::kTopLeft, {0, 0}, boardSize);
  SceneObject* boards[] = {nullptr, nullptr, nullptr};
  for (int order = 3; order <= 5; ++order) {
    boards[order - 3] = &levelIconBoard(holder, "LevelIcon" + std::to_string(order), order, anchor::kCenter, {0, 0},
                                        kBuiltBoard, LevelIconController::SM_Normal);
    boards[order - 3]->getInChildren<LevelIconController>(true)->mShowsKeptBoard = true;
  }
  for (SceneObject* board : boards) board->setActive(false);
  ui.LevelIcon3 = boards[0];
  ui.LevelIcon4 = boards[1];
  ui.LevelIcon5 = boards[2];
  ui.PreviewBestTime =
      &label(column, "PreviewBestTime", "", 26, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary).object();
  ui.PreviewGrade = &previewGrade(column);
  screen.play = &textButton(column, "PlayButton", text(Text::play), anchor::kTopLeft, {0, 0}, kPlayButton, true,
                            [&ui] { ui.Play(); })
                     .object();
  screen.card = &column;
  screen.title = &title;
  screen.boards[0] = ui.PreviewPanel;
  screen.boards[1] = &holder;
  screen.bestTime = ui.PreviewBestTime;
  screen.grade = ui.PreviewGrade;
}

void placeBoard(const LevelScreen& screen, float left, float top, float side) {
  for (SceneObject* board : screen.boards) {
    placeTopLeft(*board, left + (side - kBuiltBoard) / 2, top + (side - kBuiltBoard) / 2, {kBuiltBoard, kBuiltBoard});
    board->setScale({side / kBuiltBoard, side / kBuiltBoard, 1});
  }
}

void placePlay(const LevelScreen& screen, const ScreenShape& shape, float left, float top) {
  const Vec2 size{kPlayButton.x, shape.touch(kPlayButton.y)};
  placeTextButton(*screen.play, {left + size.x / 2, -(top + size.y / 2)}, size);
}

// The card as a column: title, grade, mini board, best time and play button, as one block in
// the middle of the card; the board as large as the card's width and height allow.
void layOutCardColumn(const LevelScreen& screen, const ScreenShape& shape, Vec2 card) {
  const float inner = card.x - 2 * kCardPadding;
  const float playHeight = shape.touch(kPlayButton.y);
  const float around = kTitleHeight + kGradeHeight + kSpacing + kBestTimeHeight + kCardPadding + playHeight;
  const float side =
      std::max(0.0f, std::min({kLargestBoard, inner - 2 * kCardPadding, card.y - 2 * kCardPadding - around}));
  const float top = std::max(kCardPadding, (card.y - side - around) / 2);
  placeTopLeft(*screen.title, kCardPadding, top, {inner, kTitleHeight});
  placeGrade(screen, kCardPadding, top + kTitleHeight, inner);
  const float boardTop = top + kTitleHeight + kGradeHeight + kSpacing;
  placeBoard(screen, (card.x - side) / 2, boardTop, side);
  placeTopLeft(*screen.bestTime, kCardPadding, boardTop + side, {inner, kBestTimeHeight});
  placePlay(screen, shape, (card.x - kPlayButton.x) / 2, boardTop + side + kBestTimeHeight + kCardPadding);
}

// The card as a row: the mini board on the left; title, grade, best time and a play button as
// wide as the column on the right, as one block in the column's middle.
void layOutCardRow(const LevelScreen& screen, const ScreenShape& shape, Vec2 card) {
  const float side = card.y - 2 * kCardPadding;
  placeBoard(screen, kCardPadding, kCardPadding, side);
  const float left = 2 * kCardPadding + side;
  const float width = card.x - left - kCardPadding;
  const Vec2 play{width, shape.touch(kPlayButton.y)};
  const float block = kTitleHeight + kGradeHeight + kBestTimeHeight + kCardPadding + play.y;
  const float top = std::max(kCardPadding, (card.y - block) / 2);
  placeTopLeft(*screen.title, left, top, {width, kTitleHeight});
  placeGrade(screen, left, top + kTitleHeight, width);
  placeTopLeft(*screen.bestTime, left, top + kTitleHeight + kGradeHeight, {width, kBestTimeHeight});
  const float playTop = top + kTitleHeight + kGradeHeight + kBestTimeHeight + kCardPadding;
  placeTextButton(*screen.play, {left + play.x / 2, -(playTop + play.y / 2)}, play);
}

float listWidth(int columns, float cell) {
  return static_cast<float>(columns) * cell + static_cast<float>(columns - 1) * kSpacing + 2 * kGridPadding;
}

// The list with its bar, `left` and `top` from the frame's top-left corner.
void placeList(const LevelScreen& screen, float left, float top, Vec2 size, int columns, float cell) {
  screen.grid->columns = columns;
  screen.grid->cellSize = {cell, cell};
  SceneObject& content = screen.grid->object();
  for (size_t i = 0; i < content.childCount(); ++i) fitEntry(*content.child(i), cell);
  screen.grid->object().get<platform::UiRect>()->size.x = size.x;
  placeTopLeft(*screen.list, left, top, size);
  placeTopLeft(*screen.bar, left + size.x + kBarGap, top + kGridPadding, {kBarWidth, size.y - 2 * kGridPadding});
}

// Back and the heading in the top row; returns the height the row takes from the top.
float layOutTopRow(const LevelScreen& screen, const ScreenShape& shape, float headingLeft, float headingWidth) {
  const float side = shape.touch(kCornerButton);
  placeIconButton(*screen.back, {kMargin + side / 2, -(kMargin + side / 2)}, side);
  placeTopLeft(*screen.heading, headingLeft, kMargin + (side - kHeadingHeight) / 2, {headingWidth, kHeadingHeight});
  return kMargin + side + kSpacing;
}

// The list and the card side by side, centred, as tall as the window allows.
void layOutLandscape(const LevelScreen& screen, const ScreenShape& shape) {
  const float cell = shape.touch(kEntry);
  const float list = listWidth(kLandscapeColumns, cell);
  const float group = list + kBarGap + kBarWidth + kListToCard + kCardWidth;
  const float left = std::max(kMargin, (shape.size.x - group) / 2);
  // Over the list, clear of the back button.
  const float headingLeft = std::max(left, kMargin + shape.touch(kCornerButton) + kSpacing);
  const float top = layOutTopRow(screen, shape, headingLeft, left + list - headingLeft);
  const float height = shape.size.y - top - kMargin;
  placeList(screen, left, top, {list, height}, kLandscapeColumns, cell);
  const Vec2 card{kCardWidth, height};
  placeTopLeft(*screen.card, left + group - kCardWidth, top, card);
  layOutCardColumn(screen, shape, card);
}

// The card across the top, the list under it down to the bottom.
void layOutPortrait(const LevelScreen& screen, const ScreenShape& shape) {
  const float side = shape.touch(kCornerButton);
  const float headingLeft = kMargin + side + kSpacing;
  const float top = layOutTopRow(screen, shape, headingLeft, shape.size.x - headingLeft - kMargin - side - kSpacing);
  const float width = shape.size.x - 2 * kMargin;
  // The board takes what the play button's column leaves of the card's width.
  const float board = std::min(kLargestBoard, width - 3 * kCardPadding - kPlayButton.x);
  const Vec2 card{width, board + 2 * kCardPadding};
  placeTopLeft(*screen.card, kMargin, top, card);
  layOutCardRow(screen, shape, card);
  const float room = width - kBarGap - kBarWidth - 2 * kGridPadding - (kPortraitColumns - 1) * kSpacing;
  const float cell = std::max(shape.touch(kEntry), std::min(kLargestPortraitEntry, room / kPortraitColumns));
  const float list = listWidth(kPortraitColumns, cell);
  const float listTop = top + card.y + kSpacing;
  const float left = (shape.size.x - list - kBarGap - kBarWidth) / 2;
  placeList(screen, left, listTop, {list, shape.size.y - listTop - kMargin}, kPortraitColumns, cell);
}

void layOutLevels(const LevelScreen& screen, const ScreenShape& shape) {
  fitFrame(*screen.frame, shape);
  if (shape.portrait) {
    layOutPortrait(screen, shape);
  } else {
    layOutLandscape(screen, shape);
  }
  screen.ui->keepSelectionInView();
}

void buildLevelScene() {
  menuBackground();
  SceneObject& root = canvas("LevelCanvas");
  root.add<ScreenReader>();
  auto& ui = root.add<LevelSelectUIController>();
  LevelScreen screen;
  screen.ui = &ui;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  screen.back = &iconButton(frame, "BackButton", sprite("back", "icons"), anchor::kTopLeft, {0, 0}, kCornerButton,
                            [] { platform::loadScene("start"); })
                     .object();
  platform::UiText& heading = label(frame, "Heading", text(Text::choose_level), 40, anchor::kTopLeft, {0, 0}, {0, 0});
  heading.bold = true;
  screen.heading = &heading.object();
  levelList(frame, ui, screen);
  preview(frame, ui, screen);
  root.add<WindowShapeFollower>().follow([screen] { layOutLevels(screen, currentScreenShape()); });
}

}  // namespace

void registerLevelScene() { platform::registerScene("level", buildLevelScene); }

}  // namespace scenes

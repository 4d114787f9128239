#include "scenes/level_scene.h"

#include "i18n/language_manager.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "screens/level_select_ui_controller.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;
using Text = LanguageManager::GameLanguageString;

constexpr int kColumns = 5;
constexpr float kEntry = 96;
constexpr float kGridPadding = 8;
constexpr float kListWidth = kColumns * kEntry + (kColumns - 1) * kSpacing + 2 * kGridPadding;
constexpr float kListHeight = 544;
constexpr float kListTop = 128;
constexpr float kListLeft = 112;
constexpr float kPreviewX = 300;  // centre of the preview column, right of the window's centre
constexpr float kPreviewBoard = 320;
constexpr Vec2 kPreviewCard{440, 600};
constexpr float kPreviewBoardY = 24;  // above the card's centre
// The ring round the selected entry, wider than the entry by its gap to the neighbours.
constexpr float kSelectionRing = kEntry + kSpacing;

std::string text(Text id) { return LanguageManager::Instance().getStringByEnumValue(id); }

// One list entry: the state badge as the button's face, the number in the middle.
SceneObject& levelEntry(SceneObject& parent) {
  SceneObject& entry = platform::createUiObject("Level", &parent);
  entry.add<platform::UiImage>();
  entry.add<platform::UiButton>();
  platform::UiText& number = label(entry, "Number", "", 38, anchor::kCenter, {0, 2}, {kEntry, kEntry});
  number.font = numberFont();
  number.bold = true;
  platform::UiImage& mark = image(entry, LevelSelectUIController::kSelectionMark, sprite("entry_selected", "levels"),
                                  anchor::kCenter, {0, 0}, {kSelectionRing, kSelectionRing});
  mark.raycastTarget = false;
  mark.object().setActive(false);
  return entry;
}

void levelList(SceneObject& canvas, LevelSelectUIController& ui) {
  const ScrollGrid list =
      scrollGrid(canvas, "LevelList", anchor::kTopLeft, {kListLeft + kListWidth / 2, -(kListTop + kListHeight / 2)},
                 {kListWidth, kListHeight}, {{kEntry, kEntry}, kSpacing, kColumns, kGridPadding});
  ui.mScrollView = &list.scroll.object();
  ui.ScrollContent = &list.content;
  ui.LevelIconPref = levelEntry;
}

// The three mini boards wait, hidden, in a holder; the preview moves the one of the order into
// the preview panel.
void preview(SceneObject& canvas, LevelSelectUIController& ui) {
  SceneObject& column = card(canvas, "PreviewCard", anchor::kCenter, {kPreviewX, 10}, kPreviewCard);
  SceneObject& title = panel(column, "PreviewTitle", anchor::kTop, {0, -52}, {400, 56});
  platform::UiText& t = title.add<platform::UiText>();
  t.font = uiFont();
  t.fontSize = 34;
  t.bold = true;
  t.color = palette::kText;
  ui.PreviewTitle = &title;
  const Vec2 boardSize{kPreviewBoard, kPreviewBoard};
  ui.PreviewPanel = &panel(column, "PreviewPanel", anchor::kCenter, {0, kPreviewBoardY}, boardSize);
  SceneObject& holder = panel(column, "PreviewBoards", anchor::kCenter, {0, kPreviewBoardY}, boardSize);
  SceneObject* boards[] = {nullptr, nullptr, nullptr};
  for (int order = 3; order <= 5; ++order) {
    boards[order - 3] = &levelIconBoard(holder, "LevelIcon" + std::to_string(order), order, anchor::kCenter, {0, 0},
                                        kPreviewBoard, LevelIconController::SM_Normal);
    boards[order - 3]->getInChildren<LevelIconController>(true)->mShowsKeptBoard = true;
  }
  for (SceneObject* board : boards) board->setActive(false);
  ui.LevelIcon3 = boards[0];
  ui.LevelIcon4 = boards[1];
  ui.LevelIcon5 = boards[2];
  ui.PreviewBestTime =
      &label(column, "PreviewBestTime", "", 26, anchor::kCenter, {0, kPreviewBoardY - kPreviewBoard / 2 - 30},
             {400, 36}, palette::kTextSecondary)
           .object();
  textButton(column, "PlayButton", text(Text::play), anchor::kBottom, {0, 64}, {280, 80}, true,
             [&ui] { ui.Play(); });
}

void buildLevelScene() {
  menuBackground();
  SceneObject& root = canvas("LevelCanvas");
  auto& ui = root.add<LevelSelectUIController>();
  const float y = -(kMargin + kCornerButton / 2);
  iconButton(root, "BackButton", sprite("back", "icons"), anchor::kTopLeft, {kMargin + kCornerButton / 2, y},
             kCornerButton, [] { platform::loadScene("start"); });
  label(root, "Heading", text(Text::choose_level), 40, anchor::kTopLeft,
        {kListLeft + kListWidth / 2, y}, {kListWidth, 64}).bold = true;
  levelList(root, ui);
  preview(root, ui);
}

}  // namespace

void registerLevelScene() { platform::registerScene("level", buildLevelScene); }

}  // namespace scenes

#include "scenes/editor_scene.h"

#include "editor/level_editor.h"
#include "editor/level_editor_panel.h"
#include "game/game.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kBarHeight = 56;
constexpr float kRowHeight = 48;  // the rows of the controls column
constexpr float kListTop = kMargin + kBarHeight + kSpacing;
constexpr int kColumns = 5;
constexpr Vec2 kEntry{160, 196};
constexpr float kBoard = 148;
constexpr float kGridPadding = 8;
constexpr float kListWidth = kColumns * kEntry.x + (kColumns - 1) * kSpacing + 2 * kGridPadding;
constexpr float kListHeight = platform::kReferenceHeight - kListTop - kMargin;
constexpr float kColumnWidth = 328;
constexpr float kColumnX = -(kMargin + kColumnWidth / 2);  // from the right edge

// The order chosen through openEditor or set by the boot, else 3.
int openingOrder() {
  return Game::Instance().mOrder >= 3 && Game::Instance().mOrder <= 5 ? Game::Instance().mOrder : 3;
}

platform::UiText& captionOf(platform::UiButton& button) {
  return *button.object().findChild("Text")->get<platform::UiText>();
}

// One list entry: a selection frame, the mini board and the number it gets on the next save. A
// click anywhere on it, its cells included, selects it.
SceneObject& editorEntry(SceneObject& parent, int order, LevelEditorPanel& panel) {
  SceneObject& entry = platform::createUiObject("Entry", &parent);
  auto& frame = entry.add<platform::UiImage>();
  frame.fill = true;
  frame.cornerRadius = 12;
  frame.color = {0, 0, 0, 0};
  auto select = [&panel, &entry] { panel.select(entry); };
  entry.add<platform::UiButton>().onClick.add(select);
  SceneObject& board = levelIconBoard(entry, "Board", order, anchor::kTop, {0, -(kGridPadding + kBoard / 2)}, kBoard,
                                      LevelIconController::SM_ShowEvenNumbers);
  SceneObject& icon = *board.findChild("Icon");
  for (size_t i = 0; i < icon.childCount(); ++i) {
    if (auto* cell = icon.child(i)->get<platform::UiButton>()) cell->onClick.add(select);
  }
  label(entry, "Caption", "", 24, anchor::kBottom, {0, 18}, {kEntry.x, 32}).bold = true;
  return entry;
}

void levelList(SceneObject& root, LevelEditor& editor, LevelEditorPanel& panel) {
  const ScrollGrid list =
      scrollGrid(root, "LevelList", anchor::kTopLeft, {kMargin + kListWidth / 2, -(kListTop + kListHeight / 2)},
                 {kListWidth, kListHeight}, {kEntry, kSpacing, kColumns, kGridPadding});
  panel.List = &list.scroll;
  editor.ScrollContent = &list.content;
  editor.LevelIcon3 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 3, panel); };
  editor.LevelIcon4 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 4, panel); };
  editor.LevelIcon5 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 5, panel); };
}

void topBar(SceneObject& root, int order, LevelEditorPanel& panel) {
  const float y = -(kMargin + kBarHeight / 2);
  label(root, "Heading", "Level editor", 36, anchor::kTopLeft, {kMargin + 130, y}, {260, kBarHeight},
        palette::kText, platform::UiText::Align::MiddleLeft)
      .bold = true;
  for (int n = 3; n <= 5; ++n) {
    const std::string name = std::to_string(n) + " \u00d7 " + std::to_string(n);
    textButton(root, "Order" + std::to_string(n), name, anchor::kTopLeft, {360 + (n - 3) * 136.f, y}, {120, kBarHeight},
               n == order, [n] {
                 openEditor(n);
                 platform::loadScene("editor");
               });
  }
  textButton(root, "QuitButton", "Quit editor", anchor::kTopRight, {kColumnX, y}, {kColumnWidth, kBarHeight}, false,
             [&panel] { panel.askLeave(); });
}

// The controls column on the right, top to bottom.
void controls(SceneObject& root, LevelEditor& editor, LevelEditorPanel& panel) {
  const Vec2 wide{kColumnWidth, kRowHeight};
  const Vec2 half{(kColumnWidth - kSpacing) / 2, kRowHeight};
  auto row = [](int i) { return -(kListTop + kRowHeight / 2 + i * (kRowHeight + kSpacing)); };
  panel.FirstUnlockedText = &captionOf(textButton(root, "FirstUnlockedButton", "", anchor::kTopRight,
                                                  {kColumnX, row(0)}, wide, false, [&panel] { panel.cycleFirstUnlocked(); }));
  panel.UnlockedText = &captionOf(textButton(root, "UnlockedButton", "", anchor::kTopRight, {kColumnX, row(1)}, wide,
                                             false, [&panel] { panel.cycleUnlocked(); }));
  panel.SLTUnlockedText = &captionOf(textButton(root, "SLTUnlockedButton", "", anchor::kTopRight, {kColumnX, row(2)},
                                                wide, false, [&panel] { panel.toggleSLTUnlocked(); }));
  panel.EditText = &captionOf(textButton(root, "EditButton", "Edit cells: off", anchor::kTopRight, {kColumnX, row(3)},
                                         wide, false, [&panel] { panel.toggleEditing(); }));
  const float halfOffset = (half.x + kSpacing) / 2;
  textButton(root, "EarlierButton", "< Earlier", anchor::kTopRight, {kColumnX - halfOffset, row(4)}, half, false,
             [&panel] { panel.moveSelected(-1); });
  textButton(root, "LaterButton", "Later >", anchor::kTopRight, {kColumnX + halfOffset, row(4)}, half, false,
             [&panel] { panel.moveSelected(1); });
  textButton(root, "RemoveButton", "Remove level", anchor::kTopRight, {kColumnX, row(5)}, wide, false,
             [&panel] { panel.askRemove(); });
  textButton(root, "LoadButton", "Load " + levelFolderName(editor.order).value_or("") + ".txt", anchor::kTopRight,
             {kColumnX, row(6)}, wide, false, [&panel] { panel.loadSquareList(); });
  textButton(root, "SaveButton", "Save levels", anchor::kTopRight, {kColumnX, row(7)}, wide, true,
             [&panel] { panel.askSave(); });
  // The status fills what is left of the column, down to the bottom margin.
  const float statusTop = -row(7) + kRowHeight / 2 + kSpacing;
  const float statusHeight = platform::kReferenceHeight - kMargin - statusTop;
  panel.StatusText = &label(root, "Status", "", 20, anchor::kTopRight, {kColumnX, -(statusTop + statusHeight / 2)},
                            {kColumnWidth, statusHeight}, palette::kTextSecondary, platform::UiText::Align::UpperLeft);
}

void confirmDialog(SceneObject& root, LevelEditorPanel& panel) {
  SceneObject& dialog = dimLayer(root, "ConfirmDialog");
  SceneObject& box = card(dialog, "ConfirmCard", anchor::kCenter, {0, 0}, {640, 320});
  panel.ConfirmText = &label(box, "ConfirmText", "", 26, anchor::kTop, {0, -100}, {580, 160});
  panel.ConfirmButtonText = &captionOf(textButton(box, "ConfirmButton", "", anchor::kBottom, {-130, 64}, {220, 64},
                                                  true, [&panel] { panel.confirm(); }));
  textButton(box, "CancelButton", "Cancel", anchor::kBottom, {130, 64}, {220, 64}, false,
             [&panel] { panel.cancel(); });
  panel.ConfirmDialog = &dialog;
  dialog.setActive(false);
}

void buildEditorScene() {
  SceneObject& root = canvas("EditorCanvas");
  background(root);
  auto& editor = root.add<LevelEditor>();
  auto& panel = root.add<LevelEditorPanel>();
  editor.order = openingOrder();
  panel.Editor = &editor;
  topBar(root, editor.order, panel);
  levelList(root, editor, panel);
  controls(root, editor, panel);
  confirmDialog(root, panel);
}

}  // namespace

void openEditor(int order) { Game::Instance().setOrder(order); }

void registerEditorScene() { platform::registerScene("editor", buildEditorScene); }

}  // namespace scenes

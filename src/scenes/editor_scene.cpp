/*
 * Builds the level editor's screen and lays it out again when the window changes shape. openEditor
 * stores the board order in Game, and the scene builder reads it back through openingOrder, so the
 * order has to be set before the scene is loaded. The builder creates the widgets with placeholder
 * sizes, hands the editor and its panel pointers to those they need, and collects in EditorScreen
 * what the layout moves. Clicks go to the panel, apart from the order buttons, which set an order
 * and load this scene again. The layout functions then place everything from the window's size, in
 * a landscape or a portrait arrangement.
 */
#include "scenes/editor_scene.h"

#include <functional>
#include <vector>

#include "editor/level_editor.h"
#include "editor/level_editor_panel.h"
#include "game/game.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "scenes/screen_kit.h"
#include "scenes/screen_shape.h"
#include "screens/window_shape_follower.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using platform::SceneObject;
using platform::Vec2;
using namespace layout;

constexpr float kBarHeight = 56;
constexpr float kRowHeight = 48;  // the rows of the controls
// Columns of the level list, not of the controls, which stand in one column in landscape and two
// in portrait.
constexpr int kLandscapeColumns = 5;
constexpr int kPortraitColumns = 3;
// Holds the board and its caption: the board takes 8 to 156 of the 196 from the top, which leaves
// 40 under it for the number.
constexpr Vec2 kEntry{160, 196};
constexpr float kBoard = 148;
constexpr float kGridPadding = 8;
// Shared by the controls, the status and the quit button in landscape, so that they line up at the
// right edge.
constexpr float kColumnWidth = 328;
constexpr float kHeadingWidth = 260;
constexpr Vec2 kOrderButton{120, kBarHeight};
constexpr float kStatusHeight = 72;  // under the controls in portrait: two lines
constexpr size_t kEarlierSlot = 4;   // of the move buttons' place among the controls

// What the layout moves when the window changes shape. The controls are in reading order, the
// pair of move buttons sharing one place.
struct EditorScreen {
  // Plain pointers into the scene's tree, which owns the objects; the builders fill them in before
  // the layout gets its copy.
  SceneObject* frame = nullptr;
  SceneObject* heading = nullptr;
  // Indexed by order minus 3, so the button for 4 is at index 1.
  SceneObject* orders[3] = {nullptr, nullptr, nullptr};
  SceneObject* quit = nullptr;
  SceneObject* list = nullptr;
  platform::GridLayout* grid = nullptr;
  std::vector<SceneObject*> controls;
  SceneObject* later = nullptr;  // beside "earlier", in the same place
  SceneObject* status = nullptr;
};

// Turns a top-left corner measured downwards into the centre, with y pointing up, that
// placeTextButton takes: left 10, top 20 and size 100 by 40 give (60, -40).
void placeButton(SceneObject& button, float left, float top, Vec2 size) {
  placeTextButton(button, {left + size.x / 2, -(top + size.y / 2)}, size);
}

// The width that fits the columns exactly, with the gaps between them and the padding at both
// sides: five columns take 5 * 160 + 2 * 8 = 816 plus four gaps.
float listWidth(int columns) {
  return static_cast<float>(columns) * kEntry.x + static_cast<float>(columns - 1) * kSpacing + 2 * kGridPadding;
}

void placeList(const EditorScreen& screen, float left, float top, Vec2 size, int columns) {
  screen.grid->columns = columns;
  // The scrolled content is an object of its own and needs the list's width too; its height is
  // left alone here, as it does not follow from the window.
  screen.grid->object().get<platform::UiRect>()->size.x = size.x;
  placeTopLeft(*screen.list, left, top, size);
}

// The controls in `columns` columns of `width` from (left, top); returns the bottom of the last
// row. The editor is a desktop tool, used with a mouse: its rows keep their height.
float placeControls(const EditorScreen& screen, float left, float top, float width, int columns) {
  const float row = kRowHeight;
  // With no controls the block has no height, and what follows it starts from the top passed in.
  float bottom = top;
  for (size_t i = 0; i < screen.controls.size(); ++i) {
    // Fills row by row: in two columns, control 5 lands in column 1 of row 2, both counted from 0.
    const int column = static_cast<int>(i) % columns;
    const float x = left + static_cast<float>(column) * (width + kSpacing);
    const float y = top + static_cast<float>(static_cast<int>(i) / columns) * (row + kSpacing);
    SceneObject& control = *screen.controls[i];
    // The two move buttons split one cell, each half of it less the gap. The later button is not
    // in the controls list, so it takes no slot and the controls after it keep their places.
    if (i == kEarlierSlot) {
      const Vec2 half{(width - kSpacing) / 2, row};
      placeButton(control, x, y, half);
      placeButton(*screen.later, x + half.x + kSpacing, y, half);
    } else {
      placeButton(control, x, y, {width, row});
    }
    bottom = y + row;
  }
  return bottom;
}

// The list on the left, the controls in a column on the right, the status under them.
void layOutLandscape(const EditorScreen& screen, const ScreenShape& shape) {
  const float bar = kBarHeight;
  const float barTop = kMargin;
  placeTopLeft(*screen.heading, kMargin, barTop, {kHeadingWidth, bar});
  for (int i = 0; i < 3; ++i) {
    placeButton(*screen.orders[i], kMargin + kHeadingWidth + 40 + static_cast<float>(i) * (kOrderButton.x + kSpacing),
                barTop, {kOrderButton.x, bar});
  }
  // Measured from the right edge, so a wider window adds its extra space between the list and the
  // controls.
  const float columnLeft = shape.size.x - kMargin - kColumnWidth;
  placeButton(*screen.quit, columnLeft, barTop, {kColumnWidth, bar});
  const float top = barTop + bar + kSpacing;
  placeList(screen, kMargin, top, {listWidth(kLandscapeColumns), shape.size.y - top - kMargin}, kLandscapeColumns);
  const float controlsBottom = placeControls(screen, columnLeft, top, kColumnWidth, 1);
  const float statusTop = controlsBottom + kSpacing;
  // Takes whatever height is left under the controls, unlike the fixed height in portrait.
  placeTopLeft(*screen.status, columnLeft, statusTop, {kColumnWidth, shape.size.y - kMargin - statusTop});
}

// Stacked for a tall window: the heading and quit, the orders, the controls in two columns,
// the status, and the list down to the bottom.
void layOutPortrait(const EditorScreen& screen, const ScreenShape& shape) {
  const float width = shape.size.x - 2 * kMargin;
  const float half = (width - kSpacing) / 2;
  const float bar = kBarHeight;
  placeTopLeft(*screen.heading, kMargin, kMargin, {half, bar});
  placeButton(*screen.quit, kMargin + half + kSpacing, kMargin, {half, bar});
  const float ordersTop = kMargin + bar + kSpacing;
  // Three equal shares of the width after the two gaps between them; the buttons' built size does
  // not matter here.
  const float order = (width - 2 * kSpacing) / 3;
  for (int i = 0; i < 3; ++i) {
    placeButton(*screen.orders[i], kMargin + static_cast<float>(i) * (order + kSpacing), ordersTop, {order, bar});
  }
  const float controlsBottom = placeControls(screen, kMargin, ordersTop + bar + kSpacing, half, 2);
  const float statusTop = controlsBottom + kSpacing;
  placeTopLeft(*screen.status, kMargin, statusTop, {width, kStatusHeight});
  const float listTop = statusTop + kStatusHeight + kSpacing;
  const float list = listWidth(kPortraitColumns);
  // The list keeps the exact width of its three columns and is centred; its height is what the
  // rows above it leave.
  placeList(screen, (shape.size.x - list) / 2, listTop, {list, shape.size.y - listTop - kMargin}, kPortraitColumns);
}

void layOutEditor(const EditorScreen& screen, const ScreenShape& shape) {
  // The frame is fitted first, since the positions set after it are in the frame's units.
  fitFrame(*screen.frame, shape);
  if (shape.portrait) {
    layOutPortrait(screen, shape);
  } else {
    layOutLandscape(screen, shape);
  }
}

// The order chosen through openEditor or set by the boot, else 3.
int openingOrder() {
  // Orders outside 3 to 5 fall back to 3, because the order buttons and the entry builders exist
  // for those three only.
  return Game::Instance().mOrder >= 3 && Game::Instance().mOrder <= 5 ? Game::Instance().mOrder : 3;
}

// Relies on the button having a child named "Text" that carries the caption; both are dereferenced
// without a check.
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
  // Fully transparent at first, so an entry starts without a visible selection.
  frame.color = {0, 0, 0, 0};
  // Captures the entry's object itself, not the local name for it, so the handler stays usable
  // after this function returns.
  auto select = [&panel, &entry] { panel.select(entry); };
  entry.add<platform::UiButton>().onClick.add(select);
  SceneObject& board = levelIconBoard(entry, "Board", order, anchor::kTop, {0, -(kGridPadding + kBoard / 2)}, kBoard,
                                      LevelIconController::SM_ShowEvenNumbers);
  SceneObject& icon = *board.findChild("Icon");
  // The cells have buttons of their own over the entry's, so a click on a cell would not select
  // the entry unless they got the same handler. Children without a button are skipped.
  for (size_t i = 0; i < icon.childCount(); ++i) {
    if (auto* cell = icon.child(i)->get<platform::UiButton>()) cell->onClick.add(select);
  }
  label(entry, "Caption", "", 24, anchor::kBottom, {0, 18}, {kEntry.x, 32}).bold = true;
  return entry;
}

void levelList(SceneObject& frame, LevelEditor& editor, LevelEditorPanel& panel, EditorScreen& screen) {
  // Built with no size; placeList gives it one and replaces the landscape column count in
  // portrait.
  const ScrollGrid list = scrollGrid(frame, "LevelList", anchor::kTopLeft, {0, 0}, {0, 0},
                                     {kEntry, kSpacing, kLandscapeColumns, kGridPadding});
  panel.List = &list.scroll;
  editor.ScrollContent = &list.content;
  // The editor gets one entry builder per order, each with its order fixed, and calls it with the
  // parent to fill.
  editor.LevelIcon3 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 3, panel); };
  editor.LevelIcon4 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 4, panel); };
  editor.LevelIcon5 = [&panel](SceneObject& parent) -> SceneObject& { return editorEntry(parent, 5, panel); };
  screen.list = &list.scroll.object();
  screen.grid = list.content.get<platform::GridLayout>();
}

void topBar(SceneObject& frame, int order, LevelEditorPanel& panel, EditorScreen& screen) {
  platform::UiText& heading = label(frame, "Heading", "Level editor", 36, anchor::kTopLeft, {0, 0}, {0, 0},
                                    palette::kText, platform::UiText::Align::MiddleLeft);
  heading.bold = true;
  screen.heading = &heading.object();
  for (int n = 3; n <= 5; ++n) {
    const std::string name = std::to_string(n) + " \u00d7 " + std::to_string(n);
    // The button of the order being edited is drawn as the primary one. A click stores the new
    // order before loading the scene, as the rebuilt scene reads it from Game.
    screen.orders[n - 3] = &textButton(frame, "Order" + std::to_string(n), name, anchor::kTopLeft, {0, 0},
                                       kOrderButton, n == order, [n] {
                                         openEditor(n);
                                         platform::loadScene("editor");
                                       })
                                .object();
  }
  // Goes through the panel's question instead of leaving at once.
  screen.quit = &textButton(frame, "QuitButton", "Quit editor", anchor::kTopLeft, {0, 0}, {kColumnWidth, kBarHeight},
                            false, [&panel] { panel.askLeave(); })
                     .object();
}

// The controls, in reading order.
void controls(SceneObject& frame, LevelEditor& editor, LevelEditorPanel& panel, EditorScreen& screen) {
  const Vec2 wide{kColumnWidth, kRowHeight};
  // Appends to the controls in the order of the calls, and that order decides the place on screen.
  // Adding or moving a call before "EarlierButton" means changing kEarlierSlot as well, which
  // counts the four buttons ahead of it.
  auto button = [&](const std::string& name, const std::string& caption, bool primary,
                    std::function<void()> onClick) -> platform::UiButton& {
    platform::UiButton& b = textButton(frame, name, caption, anchor::kTopLeft, {0, 0}, wide, primary, std::move(onClick));
    screen.controls.push_back(&b.object());
    return b;
  };
  // The captions left empty here belong to the panel, which keeps pointers to their texts.
  panel.FirstUnlockedText = &captionOf(button("FirstUnlockedButton", "", false, [&panel] { panel.cycleFirstUnlocked(); }));
  panel.UnlockedText = &captionOf(button("UnlockedButton", "", false, [&panel] { panel.cycleUnlocked(); }));
  panel.SLTUnlockedText = &captionOf(button("SLTUnlockedButton", "", false, [&panel] { panel.toggleSLTUnlocked(); }));
  panel.EditText = &captionOf(button("EditButton", "Edit cells: off", false, [&panel] { panel.toggleEditing(); }));
  button("EarlierButton", "< Earlier", false, [&panel] { panel.moveSelected(-1); });
  // Made without the helper above, to stay out of the controls list; placeControls puts it beside
  // "EarlierButton".
  screen.later = &textButton(frame, "LaterButton", "Later >", anchor::kTopLeft, {0, 0}, wide, false,
                             [&panel] { panel.moveSelected(1); })
                      .object();
  button("RemoveButton", "Remove level", false, [&panel] { panel.askRemove(); });
  button("LoadButton", "Load " + levelFolderName(editor.order).value_or("") + ".txt", false,
         [&panel] { panel.loadSquareList(); });
  button("SaveButton", "Save levels", true, [&panel] { panel.askSave(); });
  platform::UiText& status = label(frame, "Status", "", 20, anchor::kTopLeft, {0, 0}, {0, 0}, palette::kTextSecondary,
                                   platform::UiText::Align::UpperLeft);
  panel.StatusText = &status;
  screen.status = &status.object();
}

void confirmDialog(SceneObject& frame, LevelEditorPanel& panel) {
  SceneObject& dialog = dimLayer(frame, "ConfirmDialog");
  SceneObject& box = card(dialog, "ConfirmCard", anchor::kCenter, {0, 0}, {680, 440});
  // Text and confirm caption start empty, since the panel supplies both through these pointers;
  // only Cancel has a fixed wording.
  panel.ConfirmText = &label(box, "ConfirmText", "", 26, anchor::kTop, {0, -166}, {620, 292});
  panel.ConfirmButtonText = &captionOf(textButton(box, "ConfirmButton", "", anchor::kBottom, {-130, 64}, {220, 64},
                                                  true, [&panel] { panel.confirm(); }));
  textButton(box, "CancelButton", "Cancel", anchor::kBottom, {130, 64}, {220, 64}, false,
             [&panel] { panel.cancel(); });
  panel.ConfirmDialog = &dialog;
  // Stays hidden, and so out of the way of the screen under it, until it is switched on.
  dialog.setActive(false);
}

void buildEditorScene() {
  SceneObject& root = canvas("EditorCanvas");
  background(root);
  auto& editor = root.add<LevelEditor>();
  auto& panel = root.add<LevelEditorPanel>();
  // Set before the widgets are built, because the top bar and the load button's caption read it.
  editor.order = openingOrder();
  panel.Editor = &editor;
  EditorScreen screen;
  screen.frame = &shapedFrame(root);
  SceneObject& frame = *screen.frame;
  topBar(frame, editor.order, panel, screen);
  levelList(frame, editor, panel, screen);
  controls(frame, editor, panel, screen);
  // The dialog over everything of the frame, drawn last.
  confirmDialog(frame, panel);
  // Copies the struct of pointers, as the local one ends with this function. It has to come after
  // all the builders: a pointer filled in later would not reach the copy.
  root.add<WindowShapeFollower>().follow([screen] { layOutEditor(screen, currentScreenShape()); });
}

}  // namespace

// Only stores the order; the caller loads the scene, as the order buttons do.
void openEditor(int order) { Game::Instance().setOrder(order); }

// The name has to match the one the order buttons pass to loadScene.
void registerEditorScene() { platform::registerScene("editor", buildEditorScene); }

}  // namespace scenes

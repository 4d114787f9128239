// GameLogic: following the window when it changes shape (a resize, fullscreen on or off). The
// board is re-measured and every object of the level moves and scales to its slot in place: the
// placements, the solution view and the game status stay as they are. The controls move to the
// boxes the layout gives them, each scaled from its design size to its box.
#include "board/drag_controller.h"
#include "board/game_logic.h"
#include "board/world_point.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

// The help button's design size with its caption, and the icon's place left of the caption.
constexpr platform::Vec2 kHelpDesign{176, 64};
constexpr platform::Vec2 kHelpIconWithCaption{30, 2};

// Puts `o` (whose parent covers the whole canvas) with its centre at the box's and scales it so
// that its design height fills the box's height; `width` (design units) becomes its width.
void placeInBox(platform::SceneObject* o, const play_layout::Box& box, float designHeight, float width) {
  auto* rect = o ? o->get<platform::UiRect>() : nullptr;
  const float ui = platform::uiScale();
  if (!rect || ui <= 0) return;
  const float windowHeight = platform::windowPoints().y;
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->pivot = {0.5f, 0.5f};
  rect->position = {box.centre.x / ui, (windowHeight - box.centre.y) / ui};
  const float k = box.size.y / (designHeight * ui);
  rect->size = {width, designHeight};
  o->setScale({k, k, 1});
}

void placeSquare(platform::SceneObject* o, const play_layout::Box& box) {
  const auto* rect = o ? o->get<platform::UiRect>() : nullptr;
  if (rect) placeInBox(o, box, rect->size.y, rect->size.y);
}

// With no room for its caption the help button shows its icon alone, centred.
void placeHelp(platform::SceneObject* help, const play_layout::PlayLayout& layout) {
  if (!help) return;
  const float width = layout.helpCaption ? kHelpDesign.x : kHelpDesign.y;
  placeInBox(help, layout.help, kHelpDesign.y, width);
  if (auto* caption = help->findChild("Text")) caption->setActive(layout.helpCaption);
  auto* icon = help->findChild("Icon");
  if (auto* rect = icon ? icon->get<platform::UiRect>() : nullptr) {
    const platform::Vec2 at = layout.helpCaption ? platform::Vec2{0, 0.5f} : platform::Vec2{0.5f, 0.5f};
    rect->anchorMin = rect->anchorMax = at;
    rect->position = layout.helpCaption ? kHelpIconWithCaption : platform::Vec2{0, kHelpIconWithCaption.y};
  }
}

}  // namespace

void GameLogic::followWindowShape() {
  if (platform::windowShapeVersion() == mMeasuredShape) return;
  measurePlayArea();
  if (mLevel) fitBoardToPlayArea();
}

void GameLogic::placeControls() {
  placeSquare(BackButton, mLayout.back);
  placeSquare(LevelNumber, mLayout.header);
  placeHelp(HowToPlayButton, mLayout);
  SceneObject* const commands[play_layout::kCommandCount] = {HintButton,  StepButton, EyeButton, ColorButton,
                                                              ClearButton, UndoButton, RedoButton};
  for (int i = 0; i < play_layout::kCommandCount; ++i) placeSquare(commands[i], mLayout.commands[i]);
}

void GameLogic::fitBoardToPlayArea() {
  letGoOfHeldTiles();
  fitBase();
  for (size_t k = 0; k < gridlist.size(); ++k) fitCell(*gridlist[k], static_cast<int>(k));
  for (size_t k = 0; k < solutionlist.size(); ++k) {
    if (!solutionlist[k]) continue;
    scaleTile(*solutionlist[k], block_width);
    solutionlist[k]->setPosition(world(mGeometry.cellCentre(static_cast<int>(k))));
  }
  const size_t side = static_cast<size_t>(order() + 2);
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    if (sumlist[slot]) fitIndicator(*sumlist[slot], static_cast<int>(slot / side), static_cast<int>(slot % side));
  }
  layOutTiles();
  showHint();
}

// A tile held across the change would follow the pointer from where it was picked up in the old
// layout; it goes back to its slot instead and the rest of that drag is ignored.
bool GameLogic::letGoOfHeldTiles() {
  bool held = false;
  for (SceneObject* tile : mTiles) {
    if (auto* drag = tile->get<DragController>()) held = drag->letGo() || held;
  }
  return held;
}

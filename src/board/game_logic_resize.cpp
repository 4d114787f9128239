// GameLogic: following the window when it changes shape (a resize, fullscreen on or off). The
// board is re-measured and every object of the level moves and scales to its slot in place: the
// placements, the solution view and the game status stay as they are.
#include "board/drag_controller.h"
#include "board/game_logic.h"
#include "platform/engine.h"

void GameLogic::followWindowShape() {
  if (platform::windowShapeVersion() == mMeasuredShape) return;
  measurePlayArea();
  if (mLevel) fitBoardToPlayArea();
}

void GameLogic::fitBoardToPlayArea() {
  letGoOfHeldTiles();
  fitBase();
  for (size_t k = 0; k < gridlist.size(); ++k) fitCell(*gridlist[k], static_cast<int>(k));
  for (const auto* list : {&mGivenTiles, &mTiles, &solutionlist}) {
    for (SceneObject* tile : *list) {
      if (tile) scaleTile(*tile);
    }
  }
  for (size_t k = 0; k < solutionlist.size(); ++k) {
    if (solutionlist[k]) solutionlist[k]->setPosition(mGeometry.cellCentre(static_cast<int>(k)));
  }
  const size_t side = static_cast<size_t>(order() + 2);
  for (size_t slot = 0; slot < sumlist.size(); ++slot) {
    if (sumlist[slot]) fitIndicator(*sumlist[slot], static_cast<int>(slot / side), static_cast<int>(slot % side));
  }
  layOutTiles();
}

// A tile held across the change would follow the pointer from where it was picked up in the old
// layout; it goes back to its slot instead and the rest of that drag is ignored.
void GameLogic::letGoOfHeldTiles() {
  for (SceneObject* tile : mTiles) {
    if (auto* drag = tile->get<DragController>()) drag->letGo();
  }
}

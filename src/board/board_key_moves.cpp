// BoardKeyController: what the keys do to the tiles: the ring's steps, picking up and dropping,
// typed numbers, sending a tile back, and the board's commands. Each move is GameLogic's.
#include <string>

#include "board/board_key_controller.h"
#include "board/game_logic.h"
#include "board/tile_feedback.h"
#include "platform/core/clock.h"

int BoardKeyController::panelCount() const {
  const BoardModel* model = mBoard->model();
  return model ? static_cast<int>(model->panel().size()) : 0;
}

std::vector<int> BoardKeyController::freeNumbers() const {
  std::vector<int> numbers;
  const BoardModel& model = *mBoard->model();
  for (int tile : model.panel()) numbers.push_back(model.tileNumber(tile));
  return numbers;
}

void BoardKeyController::step(BoardFocus::Step step) {
  if (mTyped.waiting()) placeTyped(mTyped.settle());
  mFocus.move(step, mBoard->geometry(), panelCount());
}

// Enter, Space and A: typed digits are placed at once; else the ringed tile is picked up, or the
// picked one dropped under the ring.
void BoardKeyController::activate() {
  if (mBoard->solutionShown()) return;
  if (mTyped.waiting()) {
    placeTyped(mTyped.settle());
  } else if (mFocus.inPanel()) {
    activatePanelTile();
  } else {
    activateCell(mFocus.cell());
  }
}

// A placed tile picked up goes back to the panel; else the ringed free tile is picked up (or put
// down again) and the ring returns to the board to carry it there.
void BoardKeyController::activatePanelTile() {
  const BoardModel& model = *mBoard->model();
  const std::optional<int> picked = mBoard->liftedTile();
  if (picked && model.cellOf(*picked) != BoardModel::kNone) {
    move(*picked, DropTarget::panel());
    return;
  }
  const int tile = model.panel()[static_cast<size_t>(mFocus.slot())];
  const bool again = picked == tile;
  putDown();
  if (again) return;
  mBoard->liftTile(tile);
  mFocus.toBoard();
}

void BoardKeyController::activateCell(int k) {
  const BoardModel& model = *mBoard->model();
  const std::optional<int> picked = mBoard->liftedTile();
  if (!picked) {
    if (const int tile = model.tileOn(k); tile != BoardModel::kNone) mBoard->liftTile(tile);
    return;
  }
  if (model.cellOf(*picked) == k) {
    putDown();
    return;
  }
  move(*picked, DropTarget::cell(k));
}

// The free tile showing `digits` onto the ringed cell; digits no free tile shows sound an error.
void BoardKeyController::placeTyped(const std::string& digits) {
  if (digits.empty() || mFocus.inPanel()) return;
  const BoardModel& model = *mBoard->model();
  for (int tile : model.panel()) {
    if (std::to_string(model.tileNumber(tile)) != digits) continue;
    move(tile, DropTarget::cell(mFocus.cell()));
    return;
  }
  tile_feedback::soundMove(false);
}

void BoardKeyController::returnRingedTile() {
  if (mBoard->solutionShown() || mFocus.inPanel()) return;
  const int tile = mBoard->model()->tileOn(mFocus.cell());
  if (tile != BoardModel::kNone) move(tile, DropTarget::panel());
}

void BoardKeyController::move(int tile, DropTarget target) {
  putDown();
  tile_feedback::soundMove(mBoard->moveTile(tile, target) != DropOutcome::SprangBack);
}

bool BoardKeyController::putDown() { return mBoard->putDownLiftedTile(); }

// Escape and B put a picked tile down, send a tile the pointer holds back to its slot, or forget
// digits that wait, before they mean back.
bool BoardKeyController::takeBackKey() {
  const bool typing = mTyped.waiting();
  mTyped.cancel();
  const bool picked = putDown();
  const bool held = mBoard->putBackHeldTiles();
  return picked || held || typing;
}

void BoardKeyController::run(void (GameLogic::*command)(), bool whileSolutionShown) {
  if (mBoard->solutionShown() && !whileSolutionShown) return;
  if (mTyped.waiting()) placeTyped(mTyped.settle());
  putDown();
  (mBoard->*command)();
}

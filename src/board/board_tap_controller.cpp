/*
 * Plays the board with taps in two steps: one tap lifts a free tile, and the next decides where it
 * goes. Each tap is turned into a point on the board's plane, sorted into a cell, the panel or
 * outside, and then acted on according to whether a tile is lifted. The lifted tile is kept by
 * GameLogic, not here, so a tile lifted by the keys can be dropped by a tap.
 */
#include "board/board_tap_controller.h"

#include "board/game_logic.h"
#include "board/tile_feedback.h"
#include "board/world_point.h"
#include "game/game.h"
#include "platform/input.h"
#include "platform/world.h"

void BoardTapController::update() {
  if (!mBoard) return;
  for (platform::Vec2 screen : platform::tapsThisFrame()) tap(plane(platform::mainCamera().screenToWorld(screen)));
}

bool BoardTapController::boardOpen() const {
  return mBoard->model() && Game::Instance().mGameStatus == Game::GS_Running && !mBoard->solutionShown() &&
         !(mBoard->dialogs && mBoard->dialogs->dialogShown());
}

BoardTapController::Spot BoardTapController::spotAt(rules::Vec3 p) const {
  const BoardModel& model = *mBoard->model();
  const BoardGeometry& geometry = mBoard->geometry();
  // A given cell carries no tile id, so tapping it with nothing lifted does nothing.
  if (const int k = geometry.cellAt(p); k >= 0) return {Spot::Kind::Cell, k, model.tileOn(k)};
  if (!geometry.onFreeSide(p)) return {};
  const std::vector<int>& panel = model.panel();
  const int slot = geometry.freeSlotAt(p, static_cast<int>(panel.size()));
  return {Spot::Kind::Panel, -1, slot >= 0 ? panel[static_cast<size_t>(slot)] : BoardModel::kNone};
}

void BoardTapController::tap(rules::Vec3 p) {
  // Checked before spotAt, which dereferences the model.
  if (!boardOpen()) return;
  const Spot spot = spotAt(p);
  if (const std::optional<int> lifted = mBoard->liftedTile()) {
    tapWithLifted(*lifted, spot);
  } else if (spot.tile != BoardModel::kNone) {
    mBoard->liftTile(spot.tile);
  }
}

void BoardTapController::tapWithLifted(int lifted, const Spot& spot) {
  const bool placed = mBoard->model()->cellOf(lifted) != BoardModel::kNone;
  if (spot.kind == Spot::Kind::Cell && spot.tile != lifted) {
    drop(lifted, DropTarget::cell(spot.cell));
  } else if (spot.kind == Spot::Kind::Panel && placed) {
    drop(lifted, DropTarget::panel());
  } else if (spot.kind == Spot::Kind::Panel && spot.tile != BoardModel::kNone && spot.tile != lifted) {
    mBoard->liftTile(spot.tile);
  } else {
    mBoard->putDownLiftedTile();
  }
}

void BoardTapController::drop(int tile, DropTarget target) {
  mBoard->putDownLiftedTile();
  tile_feedback::soundMove(mBoard->moveTile(tile, target) != DropOutcome::SprangBack);
}

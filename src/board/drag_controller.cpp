#include "board/drag_controller.h"

#include "board/game_logic.h"
#include "board/tile_feedback.h"
#include "game/game.h"
#include "platform/ui.h"

void DragController::attach(GameLogic& board, int tile) {
  mBoard = &board;
  mTile = tile;
}

bool DragController::IsPointerOverControl(platform::Vec2 screenPosition) {
  return !platform::uiHitTest(screenPosition).empty();
}

bool DragController::acceptsInput(const platform::PointerEvent& e) const {
  return !IsPointerOverControl(e.screen) && Game::Instance().mGameStatus == Game::GS_Running;
}

void DragController::onPointerDown(const platform::PointerEvent& e) {
  if (!acceptsInput(e)) return;
  mHeld = true;
  mSpriteDragBeginPos = object().position();
  mMouseDownPos = e.world;
  tile_feedback::raise(object());
}

// The tile follows the pointer everywhere, over the buttons too; only a release there is refused.
// A drag puts down the tile a key or a tap lifted (this one keeps the raised look of the drag).
void DragController::onPointerDrag(const platform::PointerEvent& e) {
  if (!mHeld || !e.travelled || Game::Instance().mGameStatus != Game::GS_Running) return;
  if (!mDragging && mBoard) {
    mDragging = true;
    mBoard->putDownLiftedTile();
    tile_feedback::raise(object());
  }
  object().setPosition(mSpriteDragBeginPos + (e.world - mMouseDownPos));
}

bool DragController::letGo() {
  if (!mHeld) return false;
  mHeld = false;
  mDragging = false;
  mSpriteDragBeginPos = {};
  mMouseDownPos = {};
  tile_feedback::lower(object());
  return true;
}

// A release the guard drops (over a control, or the game no longer running) still lets go of
// the tile: it gets its resting look back and returns to its slot, and nothing is judged.
void DragController::onPointerUp(const platform::PointerEvent& e) {
  if (!letGo() || !mBoard || !e.travelled) return;
  if (!acceptsInput(e)) {
    mBoard->layOutTiles();
    return;
  }
  tile_feedback::soundMove(mBoard->onTileReleased(mTile));
}

void DragController::cellContactChanged(platform::ContactCircle& other) {
  if (mBoard && mBoard->isBackgroundCell(&other.object())) mBoard->onCellContactChanged(&other.object());
}

void DragController::onContactBegin(platform::ContactCircle& other) { cellContactChanged(other); }

void DragController::onContactEnd(platform::ContactCircle& other) { cellContactChanged(other); }

#include "board/drag_controller.h"

#include "audio/audio_manager.h"
#include "board/board_draw_order.h"
#include "board/game_logic.h"
#include "game/game.h"
#include "platform/ui.h"

namespace {

constexpr float kHeldOpacity = 0.75f;

}  // namespace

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

platform::SpriteRenderer* DragController::sprite() const { return object().get<platform::SpriteRenderer>(); }

platform::TextLabel* DragController::numberLabel() const {
  return object().getInChildren<platform::TextLabel>(true);
}

void DragController::onPointerDown(const platform::PointerEvent& e) {
  if (!acceptsInput(e)) return;
  mHeld = true;
  mSpriteDragBeginPos = object().position();
  mMouseDownPos = e.world;
  if (auto* renderer = sprite()) {
    mSpriteSortingOrder = renderer->sortingOrder;
    renderer->sortingOrder = draw_order::kHeldTile;
    renderer->color.a = kHeldOpacity;
  }
  if (auto* label = numberLabel()) {
    mMeshSortingOrder = label->sortingOrder;
    label->sortingOrder = draw_order::kHeldTileLabel;
  }
}

void DragController::onPointerDrag(const platform::PointerEvent& e) {
  if (!mHeld || !acceptsInput(e)) return;
  object().setPosition(mSpriteDragBeginPos + (e.world - mMouseDownPos));
}

void DragController::restoreLook() {
  if (auto* renderer = sprite()) {
    renderer->sortingOrder = mSpriteSortingOrder;
    renderer->color.a = 1;
  }
  if (auto* label = numberLabel()) label->sortingOrder = mMeshSortingOrder;
}

void DragController::letGo() {
  if (!mHeld) return;
  mHeld = false;
  mSpriteDragBeginPos = {};
  mMouseDownPos = {};
  restoreLook();
}

// A release the guard drops (over a control, or the game no longer running) still lets go of
// the tile: it gets its resting look back and returns to its slot, and nothing is judged.
void DragController::onPointerUp(const platform::PointerEvent& e) {
  if (!mHeld) return;
  letGo();
  if (!mBoard) return;
  if (!acceptsInput(e)) {
    mBoard->layOutTiles();
    return;
  }
  const bool changed = mBoard->onTileReleased(mTile);
  AudioManager::Instance().Play(changed ? GameSoundType::correct : GameSoundType::error);
}

void DragController::cellContactChanged(platform::ContactCircle& other) {
  if (mBoard && mBoard->isBackgroundCell(&other.object())) mBoard->onCellContactChanged(&other.object());
}

void DragController::onContactBegin(platform::ContactCircle& other) { cellContactChanged(other); }

void DragController::onContactEnd(platform::ContactCircle& other) { cellContactChanged(other); }

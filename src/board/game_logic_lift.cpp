// GameLogic: the tile lifted by a key or a tap, waiting for the cell or the panel it goes to.
#include "board/game_logic.h"
#include "board/tile_feedback.h"

void GameLogic::liftTile(int tile) {
  putDownLiftedTile();
  if (tile < 0 || static_cast<size_t>(tile) >= mTiles.size()) return;
  SceneObject* object = mTiles[static_cast<size_t>(tile)];
  tile_feedback::raise(*object);
  mLift = Lift{tile, object};
}

std::optional<int> GameLogic::liftedTile() const {
  if (!mLift) return std::nullopt;
  const auto tile = static_cast<size_t>(mLift->tile);
  if (tile >= mTiles.size() || mTiles[tile] != mLift->object) return std::nullopt;
  return mLift->tile;
}

// A tile of a board that was rebuilt meanwhile is only forgotten.
bool GameLogic::putDownLiftedTile() {
  const std::optional<int> tile = liftedTile();
  mLift.reset();
  if (!tile) return false;
  tile_feedback::lower(*mTiles[static_cast<size_t>(*tile)]);
  return true;
}

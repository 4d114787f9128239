// GameLogic: the tile lifted by a key or a tap, waiting for the cell or the panel it goes to.
#include "board/game_logic.h"
#include "board/tile_feedback.h"

void GameLogic::liftTile(int tile) {
  putDownLiftedTile();
  if (tile < 0 || static_cast<size_t>(tile) >= mTiles.size()) return;
  tile_feedback::raise(*mTiles[static_cast<size_t>(tile)]);
  mLiftedTile = tile;
}

bool GameLogic::putDownLiftedTile() {
  const std::optional<int> tile = std::exchange(mLiftedTile, std::nullopt);
  if (tile) tile_feedback::lower(*mTiles[static_cast<size_t>(*tile)]);
  return tile.has_value();
}

// A player's progress through one order of the shipped catalogue, made through the level records'
// own operations (so the files are written as the game writes them): the first levels solved, the
// next one half done (its first blank filled), the one after that open and the rest locked.
#pragma once

#include <string>

#include "game/game.h"

namespace level_progress {

// The level's PUZZLE with its first blank filled from the SOLUTION.
inline std::string withFirstBlankFilled(const Level& level) {
  std::string board;
  bool filled = false;
  for (size_t k = 0; k < level.mNumbers.size(); ++k) {
    const bool blank = level.mNumbers[k] == "0";
    board += (k ? "," : "") + (blank && !filled ? level.mSLTNumbers[k] : level.mNumbers[k]);
    filled = filled || blank;
  }
  return board;
}

// Levels 1 to `solved` solved, `solved` + 1 half done, `solved` + 2 open, as far as the catalogue
// of `order` goes; false when it is shorter than `solved`.
inline bool makeProgress(int order, int solved) {
  Game& game = Game::Instance();
  for (int n = 1; n <= solved + 2; ++n) {
    Level* level = game.catalogueRecord(n, order);
    if (!level) return n > solved;
    Level::unlockLevel(level, order);
    if (n <= solved) Level::completeLevel(level, order);
    if (n == solved + 1 && !Level::saveBoard(level, order, withFirstBlankFilled(*level))) return false;
  }
  return true;
}

}  // namespace level_progress

/*
 * Joins a level's record in the catalogue with its figures in the stats. Each call finds the
 * record again through record(), which gives null when the catalogue lacks the level; load, keep
 * and forget then still handle the figures and skip the board.
 */
#include "game/catalogue_progress.h"

#include "game/game.h"
#include "game/level_puzzle.h"
#include "game/stats_progress.h"
#include "rules/kept_board.h"

Level* CatalogueProgress::record() const { return game_.catalogueRecord(number_, order_); }

KeptProgress CatalogueProgress::load(const Puzzle& puzzle) {
  KeptProgress kept;
  if (const Level* level = record(); level && level->mCurrent && !level->mCurrent->empty()) {
    const std::optional<std::vector<int>> cells = savedBoardOf(*level);
    // Set for a CURRENT that has text but gives no board; an absent or empty one leaves it as it
    // was.
    kept.unreadable = !cells;
    kept.cells = cells.value_or(std::vector<int>{});
  }
  loadPlayFigures(game_.mStats, puzzle, kept);
  return kept;
}

void CatalogueProgress::keepBoardText(Level& level, const std::string& current) const {
  // An absent CURRENT differs from every text, even an empty one, so it is saved.
  if (level.mCurrent != current) Level::saveBoard(&level, order_, current);
}

// A board with nothing placed is kept as the puzzle itself, as a solved or cleared level is.
void CatalogueProgress::keep(const Puzzle& puzzle, const KeptProgress& progress) {
  game_.mStats.keepPlaying(puzzle.identity, order_, progress.playSeconds, progress.moves, progress.help);
  if (Level* level = record()) {
    keepBoardText(*level, progress.cells.empty() ? level->mPuzzle.value_or("") : boardText(progress.cells));
  }
}

void CatalogueProgress::forget(const Puzzle& puzzle) {
  game_.mStats.forgetPlaying(puzzle.identity);
  if (Level* level = record()) keepBoardText(*level, level->mPuzzle.value_or(""));
}

WinRecord CatalogueProgress::recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) {
  // The solved mark goes first: if the game stops before the next write, openLevelsAfterSolvedOnes
  // opens the next level from that mark at loading.
  Level::completeLevel(record(), order_);
  Level::unlockLevel(game_.catalogueRecord(number_ + 1, order_), order_);
  return recordWinInStats(game_.mStats, puzzle, seconds, moves, help);
}

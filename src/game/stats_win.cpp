/*
 * Records the win first and reads the best back afterwards, turning its milliseconds into seconds,
 * so 65400 comes out as 65.4.
 */
#include "game/stats_win.h"

WinRecord recordWinInStats(PlayerStats& stats, const Puzzle& puzzle, double seconds, int moves) {
  const NewBests news = stats.recordWin(puzzle.identity, puzzle.order, seconds, moves);
  WinRecord win{seconds, moves, news.time, news.moves, std::nullopt};
  if (const std::optional<LevelStats> best = stats.best(puzzle.identity)) {
    win.bestSeconds = static_cast<double>(best->bestTimeMs) / 1000.0;
  }
  return win;
}

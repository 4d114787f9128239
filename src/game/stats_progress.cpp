/*
 * Carries figures between the player's stats and the progress types, dividing whole milliseconds
 * by 1000.0 so that fractions of a second survive: 12345 ms becomes 12.345 s.
 */
#include "game/stats_progress.h"

void loadPlayFigures(const PlayerStats& stats, const Puzzle& puzzle, KeptProgress& kept) {
  if (const std::optional<PlayFigures> figures = stats.playing(puzzle.identity)) {
    kept.playSeconds = static_cast<double>(figures->playMs) / 1000.0;
    kept.moves = figures->moves;
    kept.help = {figures->hints, figures->solutionViews};
  }
}

WinRecord recordWinInStats(PlayerStats& stats, const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) {
  const NewBests news = stats.recordWin(puzzle.identity, puzzle.order, seconds, moves, help.any());
  WinRecord win{seconds, moves, news.time, news.moves, std::nullopt, help, false};
  // The best is asked for only after recordWin, so that it can take this win into account; without
  // one, the win keeps no best time.
  if (const std::optional<LevelStats> best = stats.best(puzzle.identity)) {
    win.bestSeconds = static_cast<double>(best->bestTimeMs) / 1000.0;
    win.bestTimeWithHelp = best->bestTimeHelped;
  }
  return win;
}

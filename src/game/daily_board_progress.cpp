/*
 * Adds one step to the file-backed win recording: the win also marks the board's day in the
 * PlayerStats the base class was given.
 */
#include "game/daily_board_progress.h"

#include <utility>

#include "game/player_stats.h"

DailyBoardProgress::DailyBoardProgress(PlayerStats& stats, std::string folder, DailyKey day, Today today)
    : BoardFileProgress(stats, std::move(folder)), stats_(stats), day_(day), today_(std::move(today)) {}

WinRecord DailyBoardProgress::recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) {
  const WinRecord win = BoardFileProgress::recordWin(puzzle, seconds, moves, help);
  // The date is asked for now, so a board opened before midnight and won after it does not count
  // as won on its day.
  stats_.recordDaily(day_, today_() == day_.date);
  return win;
}

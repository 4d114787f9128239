// The progress of a daily board: kept as every board that is no catalogue level is
// (BoardFileProgress), and its win marks its day in the stats, on the day when the local date is
// still the board's own.
#pragma once

#include <functional>
#include <string>

#include "game/board_file_progress.h"
#include "game/stats_file.h"

class DailyBoardProgress : public BoardFileProgress {
 public:
  using Today = std::function<generator::CalendarDate()>;

  // `today` tells the local date at the moment of the win.
  DailyBoardProgress(PlayerStats& stats, std::string folder, DailyKey day, Today today);

  // The win and its best figures first, then the day's mark.
  WinRecord recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) override;

 private:
  PlayerStats& stats_;
  DailyKey day_;
  Today today_;
};

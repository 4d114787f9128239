/*
 * Fills one set of figures per order in three passes, over level states, daily wins and won
 * boards, then works out the streaks across all orders. The level states are matched to an order
 * by index, while the daily and board passes pick their order out of the shared tables.
 */
#include "game/stats_figures.h"

#include <algorithm>

namespace {

void countLevels(OrderFigures& figures, const std::vector<LevelState>& states) {
  figures.levels = static_cast<int>(states.size());
  figures.levelsSolved = static_cast<int>(std::count(states.begin(), states.end(), LevelState::Solved));
}

void countDaily(OrderFigures& figures, const std::map<DailyKey, DailyWin>& daily, int order,
                generator::CalendarDate today) {
  for (const auto& [key, win] : daily) {
    if (key.order != order) continue;
    ++figures.dailySolved;
    figures.dailyOnTheDay += win.onTheDay ? 1 : 0;
  }
  figures.streaks = streaksOf(daysWonOnTheDay(daily, order), today);
}

// The sums in 64 bits: a tally of each board may be near the 32-bit bound.
void countWins(OrderFigures& figures, const std::map<std::string, BoardBest>& boards, int order) {
  std::int64_t wins = 0;
  std::int64_t timeMs = 0;
  for (const auto& [id, board] : boards) {
    if (board.order != order) continue;
    const WinTally tally = stats_file::winsOf(board);
    wins += tally.wins;
    timeMs += tally.timeMs;
    // Counts boards, not wins: a board with three unhelped wins adds 1.
    figures.solvedWithoutHelp += tally.unhelped > 0 ? 1 : 0;
    figures.bestTimeMs = std::min(figures.bestTimeMs.value_or(board.best.bestTimeMs), board.best.bestTimeMs);
  }
  // Adding half the divisor rounds to the nearest millisecond: 2 wins in 5 ms give (5 + 1) / 2 =
  // 3. Without wins the average stays empty and nothing is divided by zero.
  if (wins > 0) figures.averageTimeMs = (timeMs + wins / 2) / wins;
}

}  // namespace

StatsFigures statsFigures(const StatsRecords& records,
                          const std::array<std::vector<LevelState>, kStatsOrders.size()>& levelStates,
                          generator::CalendarDate today) {
  StatsFigures figures;
  for (std::size_t i = 0; i < kStatsOrders.size(); ++i) {
    OrderFigures& order = figures.orders[i];
    countLevels(order, levelStates[i]);
    countDaily(order, records.daily, kStatsOrders[i], today);
    countWins(order, records.boards, kStatsOrders[i]);
  }
  figures.allOrders = streaksOf(daysWonOnTheDay(records.daily), today);
  return figures;
}

// The figures the statistics screen shows, worked out from the stats and the catalogue's level
// states. Every board won counts under its order, whether a catalogue level, a daily board or any
// other; a board's wins come from stats_file::winsOf, so a board written before wins were counted
// counts its best time as its one win. The older entries of levels that have no puzzle are left
// out: such a level cannot be played.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/daily_streaks.h"
#include "game/level_state.h"
#include "game/stats_file.h"

inline constexpr std::array<int, 3> kStatsOrders{3, 4, 5};

struct OrderFigures {
  int levelsSolved = 0;
  int levels = 0;
  int dailySolved = 0;   // daily boards won, on their day or later
  int dailyOnTheDay = 0;
  Streaks streaks;       // of this order's daily boards won on their day
  std::optional<std::int32_t> bestTimeMs;     // nothing before a first win
  std::optional<std::int64_t> averageTimeMs;  // of every win of a board of this order
  int solvedWithoutHelp = 0;                  // boards with at least one win without help
  bool operator==(const OrderFigures&) const = default;
};

struct StatsFigures {
  std::array<OrderFigures, kStatsOrders.size()> orders;  // in the order of kStatsOrders
  Streaks allOrders;  // a day counts once any order's daily board was won on it
  bool operator==(const StatsFigures&) const = default;
};

// `levelStates` holds the state of every level of each order of kStatsOrders, from level 1 to the
// highest the catalogue has (a missing one locked).
StatsFigures statsFigures(const StatsRecords& records,
                          const std::array<std::vector<LevelState>, kStatsOrders.size()>& levelStates,
                          generator::CalendarDate today);

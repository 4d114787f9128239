// Streaks of daily boards: the days in a row on which a daily board was won on its own date.
#pragma once

#include <map>
#include <set>

#include "game/stats_file.h"

struct Streaks {
  int current = 0;  // the run that ends today, or yesterday while today's board is not won yet
  int best = 0;     // the longest run there has been
  bool operator==(const Streaks&) const = default;
};

// The days on which a daily board of `order` was won on its own date; order 0: of any order (a
// day counts once, whichever orders were won).
std::set<generator::CalendarDate> daysWonOnTheDay(const std::map<DailyKey, DailyWin>& daily, int order = 0);

// The streaks of `days` as of `today`. Days after today (a clock that was set back) are in the
// best run but cannot make the current one; a day without a win ends a run.
Streaks streaksOf(const std::set<generator::CalendarDate>& days, generator::CalendarDate today);

// A month of daily boards as the calendar shows it: its days, the weekday of its first, and which
// orders' boards were won on each day, on the day itself or later.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "game/stats_file.h"

struct CalendarMonth {
  int year = 0;
  int month = 0;  // 1 to 12
  auto operator<=>(const CalendarMonth&) const = default;
};

// The month `by` months after `month` (before it when negative), over year ends.
CalendarMonth monthsAfter(CalendarMonth month, int by);
CalendarMonth monthOf(generator::CalendarDate date);
int daysIn(CalendarMonth month);
// 0 for Monday to 6 for Sunday.
int weekdayOf(generator::CalendarDate date);

enum class DayMark { None, WonLater, WonOnTheDay };

// The marks of the boards of order 3, 4 and 5 (in that order) of a day.
using DayMarks = std::array<DayMark, 3>;

// The marks of each day of `month`, the first day first.
std::vector<DayMarks> monthMarks(const std::map<DailyKey, DailyWin>& daily, CalendarMonth month);

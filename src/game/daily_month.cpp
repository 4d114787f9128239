/*
 * Does calendar arithmetic on year and month pairs and cuts one month out of the stored daily
 * wins. Month lengths are differences of day numbers, which leaves leap years to
 * generator::dayNumber.
 */
#include "game/daily_month.h"

CalendarMonth monthsAfter(CalendarMonth month, int by) {
  // Months count from zero so that year ends carry: December 2024 plus 1 is 24288 + 11 + 1 =
  // 24300, giving year 2025, month 1.
  const int counted = month.year * 12 + (month.month - 1) + by;
  return {counted / 12, counted % 12 + 1};
}

CalendarMonth monthOf(generator::CalendarDate date) { return {date.year, date.month}; }

int daysIn(CalendarMonth month) {
  const CalendarMonth next = monthsAfter(month, 1);
  return generator::dayNumber({next.year, next.month, 1}) - generator::dayNumber({month.year, month.month, 1});
}

// 1970-01-01, day 0, was a Thursday.
int weekdayOf(generator::CalendarDate date) { return (generator::dayNumber(date) % 7 + 7 + 3) % 7; }

std::vector<DayMarks> monthMarks(const std::map<DailyKey, DailyWin>& daily, CalendarMonth month) {
  std::vector<DayMarks> marks(static_cast<std::size_t>(daysIn(month)), DayMarks{});
  const auto first = daily.lower_bound(DailyKey{{month.year, month.month, 1}, 0});
  const auto end = daily.lower_bound(DailyKey{{month.year, month.month, 32}, 0});  // past every day
  for (auto it = first; it != end; ++it) {
    const auto& [key, win] = *it;
    // Guards the indexing below, where day 1 is element 0 and orders 3 to 5 are slots 0 to 2.
    if (key.order < 3 || key.order > 5 || key.date.day < 1 || key.date.day > daysIn(month)) continue;
    marks[static_cast<std::size_t>(key.date.day - 1)][static_cast<std::size_t>(key.order - 3)] =
        win.onTheDay ? DayMark::WonOnTheDay : DayMark::WonLater;
  }
  return marks;
}

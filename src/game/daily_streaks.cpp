/*
 * Reduces the daily wins to a set of dates, then walks it once in date order, counting runs of
 * consecutive day numbers.
 */
#include "game/daily_streaks.h"

#include <algorithm>

std::set<generator::CalendarDate> daysWonOnTheDay(const std::map<DailyKey, DailyWin>& daily, int order) {
  std::set<generator::CalendarDate> days;
  for (const auto& [key, win] : daily) {
    if (win.onTheDay && (order == 0 || key.order == order)) days.insert(key.date);
  }
  return days;
}

Streaks streaksOf(const std::set<generator::CalendarDate>& days, generator::CalendarDate today) {
  const int now = generator::dayNumber(today);
  Streaks streaks;
  int run = 0;
  int previous = 0;
  for (const generator::CalendarDate& date : days) {  // in date order
    const int day = generator::dayNumber(date);
    run = run > 0 && day == previous + 1 ? run + 1 : 1;
    previous = day;
    streaks.best = std::max(streaks.best, run);
    // With wins on days 10 to 12 and today 13, day 12 sets 3; a win on day 13 would overwrite it
    // with 4. With neither day won it stays 0.
    if (day == now || day == now - 1) streaks.current = run;
  }
  return streaks;
}

// The months the calendar shows: stepping over year ends, their lengths in leap and common years,
// the weekday of a date, and each day's marks taken from the month's own wins only.
#include <gtest/gtest.h>

#include <map>

#include "game/daily_month.h"

namespace {

TEST(DailyMonth, MonthsStepOverYearEnds) {
  struct Step {
    CalendarMonth from;
    int by;
    CalendarMonth expected;
  };
  const Step steps[] = {{{2027, 1}, -1, {2026, 12}}, {{2026, 12}, 1, {2027, 1}}, {{2027, 3}, -15, {2025, 12}},
                        {{2027, 6}, 0, {2027, 6}},   {{2027, 11}, 14, {2029, 1}}};
  for (const Step& s : steps) {
    EXPECT_EQ(monthsAfter(s.from, s.by), s.expected) << s.from.year << "-" << s.from.month << " by " << s.by;
  }
}

TEST(DailyMonth, LengthsAndWeekdays) {
  EXPECT_EQ(daysIn({2028, 2}), 29);
  EXPECT_EQ(daysIn({2100, 2}), 28);  // a century that is no leap year
  EXPECT_EQ(daysIn({2000, 2}), 29);
  EXPECT_EQ(daysIn({2027, 12}), 31);
  EXPECT_EQ(daysIn({2027, 4}), 30);
  EXPECT_EQ(weekdayOf({2027, 1, 4}), 0);  // a Monday
  EXPECT_EQ(weekdayOf({2027, 1, 3}), 6);  // a Sunday
  EXPECT_EQ(weekdayOf({2000, 1, 1}), 5);  // a Saturday
}

TEST(DailyMonth, EachDayShowsTheWinsOfItsOwnDateOnly) {
  const std::map<DailyKey, DailyWin> daily{{{{2026, 12, 31}, 3}, {true}},  {{{2027, 1, 1}, 3}, {true}},
                                           {{{2027, 1, 1}, 5}, {false}},   {{{2027, 1, 31}, 4}, {false}},
                                           {{{2027, 2, 1}, 4}, {true}},    {{{2028, 1, 1}, 4}, {true}}};
  const std::vector<DayMarks> january = monthMarks(daily, {2027, 1});
  ASSERT_EQ(january.size(), 31u);
  EXPECT_EQ(january[0], (DayMarks{DayMark::WonOnTheDay, DayMark::None, DayMark::WonLater}));
  EXPECT_EQ(january[30], (DayMarks{DayMark::None, DayMark::WonLater, DayMark::None}));
  for (std::size_t day = 1; day < 30; ++day) EXPECT_EQ(january[day], DayMarks{}) << day + 1;
  const std::vector<DayMarks> december = monthMarks(daily, {2026, 12});
  EXPECT_EQ(december[30], (DayMarks{DayMark::WonOnTheDay, DayMark::None, DayMark::None}));
}

}  // namespace

// The board of the day: for each order, one board per local date, the same for every player and
// made from the date alone (no server). Its grade follows the weekday, easier early in the week:
//
//   weekday    Mon  Tue  Wed  Thu  Fri  Sat  Sun
//   asked       1    2    3    3    4    5    5
//   order 3     1    2    2    2    4    4    4    (order 3 reaches 1, 2 and 4 only)
//   orders 4-5  as asked
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "rules/puzzle.h"

namespace generator {

struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's last
  auto operator<=>(const CalendarDate&) const = default;  // earlier dates first
};

// The days from 1970-01-01 to `date` (a valid date), and the date of such a day count: one apart
// for two days in a row, over month and year ends alike.
int dayNumber(CalendarDate date);
CalendarDate dateOfDay(int dayNumber);

// A date written YYYY-MM-DD (a year of 2000 to 9999), or nothing for any other text or a day the
// month lacks.
std::optional<CalendarDate> parseCalendarDate(std::string_view text);

// `date` written YYYY-MM-DD, as parseCalendarDate reads it.
std::string dateText(CalendarDate date);

// The grade the weekday of `date` asks of a board of `order`, as the table above.
int dailyGrade(int order, CalendarDate date);

// The board of `order` (3 to 5) for `date`, graded dailyGrade; its squares and blanks are drawn
// from a seed made of the order and the date.
std::optional<Puzzle> dailyBoard(int order, CalendarDate date);

}  // namespace generator

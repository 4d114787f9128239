/*
 * Turns an order and a date into a board: the weekday sets the grade, a hash of the order and the
 * date's text sets the seed, and both go to newBoard. std::chrono supplies the calendar rules
 * behind the validity checks, the weekdays and the day counts.
 */
#include "generator/daily_board.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>

#include "generator/graded_board.h"

namespace generator {
namespace {

// Indexed by the days since Sunday.
constexpr std::array<int, 7> kWeekdayGrades = {5, 1, 2, 3, 3, 4, 5};

std::chrono::year_month_day civilDate(CalendarDate date) {
  return std::chrono::year_month_day{std::chrono::year{date.year},
                                     std::chrono::month{static_cast<unsigned>(date.month)},
                                     std::chrono::day{static_cast<unsigned>(date.day)}};
}

// The caller must know that the text reaches `at + count`, as no bound is checked here. Signs and
// spaces are refused, and "07" gives 7.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// FNV-1a over the order and the date's text: the day's seed, fixed for good.
std::uint64_t dailySeed(int order, CalendarDate date) {
  char text[32];
  // The exact text is what gets hashed, such as "daily 4 2027-01-04", so a change to its wording
  // or padding would change every daily board.
  std::snprintf(text, sizeof text, "daily %d %04d-%02d-%02d", order, date.year, date.month, date.day);
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const char* c = text; *c; ++c) {
    hash ^= static_cast<unsigned char>(*c);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

}  // namespace

std::optional<CalendarDate> parseCalendarDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = digitsAt(text, 0, 4);
  const auto month = digitsAt(text, 5, 2);
  const auto day = digitsAt(text, 8, 2);
  if (!year || !month || !day || *year < 2000) return std::nullopt;
  const CalendarDate date{*year, *month, *day};
  // Digits alone would let 2027-02-30 through; ok() knows the month lengths and leap years, so
  // 2028-02-29 passes.
  if (!civilDate(date).ok()) return std::nullopt;
  return date;
}

std::string dateText(CalendarDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

int dayNumber(CalendarDate date) {
  return std::chrono::sys_days{civilDate(date)}.time_since_epoch().count();
}

CalendarDate dateOfDay(int dayNumber) {
  const std::chrono::year_month_day civil{std::chrono::sys_days{std::chrono::days{dayNumber}}};
  return {static_cast<int>(civil.year()), static_cast<int>(static_cast<unsigned>(civil.month())),
          static_cast<int>(static_cast<unsigned>(civil.day()))};
}

int dailyGrade(int order, CalendarDate date) {
  const std::chrono::weekday weekday{std::chrono::sys_days{civilDate(date)}};
  // The weekday counts from Sunday as 0, so a Wednesday takes entry 3 and asks for grade 3, which
  // order 3 has to lower to 2.
  return reachableGradeAtMost(order, kWeekdayGrades[weekday.c_encoding()]);
}

std::optional<Puzzle> dailyBoard(int order, CalendarDate date) {
  // The date is checked before dailyGrade and dailySeed, which both take it as valid.
  if (order < 3 || order > 5 || !civilDate(date).ok()) return std::nullopt;
  return newBoard(order, dailyGrade(order, date), dailySeed(order, date));
}

}  // namespace generator

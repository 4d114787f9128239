// A player's stats file made up for the statistics screen's tests and pictures, its daily boards
// dated from `today`: four boards of order 3 (one written before wins were counted, one whose
// best time had help but a slower win none, one whose only win had help), one of order 4 past an
// hour, none of order 5, and daily boards of every order on and after their day.
#pragma once

#include <string>

#include "game/daily_streaks.h"
#include "generator/daily_board.h"

namespace made_up_stats {

inline std::string dailyEntry(generator::CalendarDate today, int daysBefore, int order, bool onTheDay) {
  const generator::CalendarDate date = generator::dateOfDay(generator::dayNumber(today) - daysBefore);
  return "  <daily date=\"" + generator::dateText(date) + "\" order=\"" + std::to_string(order) + "\"" +
         (onTheDay ? " on_the_day=\"1\"" : "") + "/>\n";
}

inline std::string file(generator::CalendarDate today) {
  std::string text =
      "<stats>\n"
      "  <board id=\"000000000000000a\" order=\"3\" best_time_ms=\"65400\" fewest_moves=\"9\" wins=\"3\" "
      "win_time_ms=\"250000\" unhelped_wins=\"2\"/>\n"
      "  <board id=\"000000000000000b\" order=\"3\" best_time_ms=\"40000\" fewest_moves=\"12\" "
      "best_time_helped=\"1\" wins=\"2\" win_time_ms=\"100000\" unhelped_wins=\"1\"/>\n"
      "  <board id=\"000000000000000c\" order=\"3\" best_time_ms=\"90000\" fewest_moves=\"8\"/>\n"
      "  <board id=\"000000000000000e\" order=\"3\" best_time_ms=\"70000\" fewest_moves=\"10\" "
      "best_time_helped=\"1\" wins=\"1\" win_time_ms=\"70000\"/>\n"
      "  <board id=\"000000000000000d\" order=\"4\" best_time_ms=\"3723000\" fewest_moves=\"40\" wins=\"2\" "
      "win_time_ms=\"8000000\" unhelped_wins=\"1\"/>\n";
  for (int daysBefore : {0, 1, 2, 5}) text += dailyEntry(today, daysBefore, 3, true);
  text += dailyEntry(today, 10, 3, false);
  for (int daysBefore : {3, 4}) text += dailyEntry(today, daysBefore, 4, true);
  text += dailyEntry(today, 1, 4, false);
  text += dailyEntry(today, 1, 5, true);
  return text + "</stats>\n";
}

}  // namespace made_up_stats

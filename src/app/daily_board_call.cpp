// The browser build's way for the page to open the daily board of an order and a date, as the
// calendar does: Module._velmora_play_daily(order, year, month, day). The play scene logs the
// board it opens with its code ("playing daily board 3 2027-01-03 (code ...)"); a date before
// 2000-01-01 or an order other than 3, 4 or 5 opens nothing and logs why.
#include <emscripten.h>

#include <optional>
#include <string>

#include "platform/core/log.h"
#include "screens/board_opening.h"

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_play_daily(int order, int year, int month, int dayOfMonth) {
  const std::string day = generator::dateText({year, month, dayOfMonth});
  const std::optional<generator::CalendarDate> date = generator::parseCalendarDate(day);
  if (order < 3 || order > 5 || !date) {
    platform::log("no daily board of order " + std::to_string(order) + " on " + day);
    return;
  }
  BoardRequest request;
  request.order = order;
  request.date = *date;
  playBoard(request);
}

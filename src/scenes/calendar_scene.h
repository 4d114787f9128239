// The calendar screen "calendar": the month's daily boards on a card, the streaks, the chosen
// day's board with its grade, the order switch and Play on another; back to the start screen.
#pragma once

namespace scenes {

void registerCalendarScene();

}  // namespace scenes

// A board that is no catalogue level, as a player or a command line asks for it (the daily board
// of an order and date, a new board of an order and grade, a board by its code), and the board
// made from such a request for the play scene.
#pragma once

#include <optional>
#include <string>

#include "game/board_to_play.h"
#include "generator/daily_board.h"

struct BoardRequest {
  enum class Kind { Daily, New, Code };
  Kind kind = Kind::Daily;
  int order = 0;
  int grade = 0;                   // New
  generator::CalendarDate date{};  // Daily
  std::string code;                // Code: a code decodeBoardCode reads
};

// The local date of the machine's clock now.
generator::CalendarDate localToday();

// The board of `request`, its progress kept in the boards folder (BoardFileProgress). A new board
// is the one in play of its order and grade, named by a file in the boards folder, while it is
// not won; else a fresh one, named there from now on. Nothing when no board can be made (a line
// is logged).
std::optional<BoardToPlay> boardFor(const BoardRequest& request);

// velmora's board options: --daily ORDER [YYYY-MM-DD], --new ORDER GRADE and --code CODE, each
// read into a request for a board, and the request made into the board the play scene opens.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "generator/daily_board.h"
#include "screens/load_game.h"

struct BoardRequest {
  enum class Kind { Daily, New, Code };
  Kind kind = Kind::Daily;
  int order = 0;
  int grade = 0;                   // --new
  generator::CalendarDate date{};  // --daily
  std::string code;                // --code
};

// True for the options this reads.
bool isBoardOption(const std::string& option);

// The request of `args` (the option first), or one line saying what is wrong. Without a date,
// --daily takes today's local date.
std::variant<BoardRequest, std::string> parseBoardOption(const std::vector<std::string>& args);

// The board of `request`. A new board is the one in play of its order and grade, named by a file
// in the boards folder, while it is not won; else a fresh one, named there from now on. Nothing
// when no board can be made (a line is logged).
std::optional<BootBoard> boardFor(const BoardRequest& request);

// velmora's board options: --daily ORDER [YYYY-MM-DD], --new ORDER GRADE and --code CODE, each
// read into a request for a board (boardFor makes it).
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "game/board_request.h"

// True for the options this reads.
bool isBoardOption(const std::string& option);

// The request of `args` (the option first), or one line saying what is wrong. Without a date,
// --daily takes today's local date.
std::variant<BoardRequest, std::string> parseBoardOption(const std::vector<std::string>& args);


// Whether a level record can be built into a board of its order, and that board.
#pragma once

#include <optional>
#include <string>

#include "board/board_model.h"
#include "game/level.h"

// Why the level cannot be played (wrong number of entries, an entry that is not a decimal
// integer), or nothing when it can.
std::optional<std::string> unplayableReason(const Level& level, int order);

// The board of a level that can be played (no unplayableReason): its puzzle and solution
// numbers, a puzzle 0 a cell to fill.
BoardModel boardOf(const Level& level, int order);

// Whether a level record can be built into a board of its order, and that board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board_model.h"
#include "game/level.h"

// Why the level cannot be played, or nothing when it can: it can when both lists have n x n
// decimal integers, the solution holds each of 1 to n x n once, and each puzzle entry is 0 (a
// blank) or the solution's number at that cell.
std::optional<std::string> unplayableReason(const Level& level, int order);

// The board of a level that can be played (no unplayableReason): its puzzle and solution
// numbers, a puzzle 0 a cell to fill.
BoardModel boardOf(const Level& level, int order);

// The numbers of the level's CURRENT, the board as the player left it; nothing when it is
// absent, empty or holds an entry that is not a decimal integer.
std::optional<std::vector<int>> savedBoardOf(const Level& level);

// The board's cells in the form of PUZZLE, as CURRENT keeps them.
std::string boardText(const BoardModel& board);

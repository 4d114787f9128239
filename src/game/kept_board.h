// The board a level opens with when the player left it half done: the level file's CURRENT, read
// by the rule the play board restores a saved board with.
#pragma once

#include <optional>
#include <vector>

#include "game/level.h"

// Per cell of an order x order board, the number the level's CURRENT places on a blank of the
// puzzle, 0 for a given cell and an empty one. Nothing unless the level and its CURRENT fit: as
// many decimal numbers in PUZZLE, SOLUTION and CURRENT as the board has cells, every given cell
// holding its own number, and every other one 0 or the solution number of a blank not used by an
// earlier cell.
std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order);

// The rule of a kept board: which saved boards (a level file's CURRENT) fit a level, and where
// each free tile then lies. The play board restores a saved board by it and the level preview
// shows one by it, so both agree on every CURRENT.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "game/level.h"

// Per free tile (the puzzle's blanks in cell order, carrying `freeNumbers`), the cell `current`
// places it on, -1 for one left in the panel. Nothing unless `current` fits: one number per cell
// of `puzzle`, every given cell (a puzzle number other than 0) holding its own number, and every
// blank holding 0 or the number of a free tile not used by an earlier cell (of two free tiles
// with one number, the first unused goes first).
std::optional<std::vector<int>> keptTileCells(std::span<const int> puzzle, std::span<const int> freeNumbers,
                                              std::span<const int> current);

// Per cell of an order x order board, the number the level's CURRENT places on a blank of the
// puzzle, 0 for a given cell and an empty one. Nothing unless PUZZLE, SOLUTION and CURRENT hold
// as many decimal numbers as the board has cells and CURRENT fits by the rule above.
std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order);

// The rule of a kept board: which saved boards (a level file's CURRENT) fit a puzzle, and where
// each free tile then lies. The play board restores a saved board by it and the level preview
// shows one by it, so both agree on every CURRENT.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

class BoardModel;

// Per free tile (the puzzle's blanks in cell order, carrying `freeNumbers`), the cell `current`
// places it on, -1 for one left in the panel. Nothing unless `current` fits: one number per cell
// of `puzzle`, every given cell (a puzzle number other than 0) holding its own number, and every
// blank holding 0 or the number of a free tile not used by an earlier cell (of two free tiles
// with one number, the first unused goes first).
std::optional<std::vector<int>> keptTileCells(std::span<const int> puzzle, std::span<const int> freeNumbers,
                                              std::span<const int> current);

// Per cell, the number `current` places on a blank of `puzzle`, 0 for a given cell and an empty
// one; nothing unless `current` fits by the rule above.
std::optional<std::vector<int>> placedNumbers(std::span<const int> puzzle, std::span<const int> solution,
                                              std::span<const int> current);

// Cells in the form of a level's PUZZLE ("2,0,6,..."), as CURRENT keeps them.
std::string boardText(std::span<const int> cells);
std::string boardText(const BoardModel& board);


// A catalogue level's numbers read as a puzzle: its PUZZLE and SOLUTION as a Puzzle value, its
// CURRENT as a board, and the numbers its kept board places.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "rules/puzzle.h"

// The puzzle of a level of `order`, or nothing with the reason in `why`: both lists must hold
// n x n decimal integers and make a puzzle (see puzzleFault).
std::optional<Puzzle> puzzleOfLevel(const Level& level, int order, std::string* why = nullptr);

// Why the level cannot be played, or nothing when it can.
std::optional<std::string> unplayableReason(const Level& level, int order);

// The numbers of the level's CURRENT, the board as the player left it; nothing when it is
// absent, empty or holds an entry that is not a decimal integer.
std::optional<std::vector<int>> savedBoardOf(const Level& level);

// Per cell of an order x order board, the number the level's CURRENT places on a blank of the
// puzzle, 0 for a given cell and an empty one. Nothing unless PUZZLE, SOLUTION and CURRENT hold
// as many decimal numbers as the board has cells and CURRENT fits the puzzle.
std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order);

// What the solver's tests ask of a board, worked out from the numbers alone: the cells of a
// line, and whether a full board is a magic square of 1 to n x n.
#pragma once

#include <vector>

#include "rules/solver.h"

namespace rules_test {

// The cells of line `line` in BoardModel's order: rows, columns, main diagonal, anti-diagonal.
std::vector<int> cellsOfLine(int order, int line);

// Every cell holds one of 1 to n x n once and every line reaches the magic sum.
bool isMagic(const SolverBoard& board);

// Whether `full` keeps every number `board` has.
bool keepsTheGivens(const SolverBoard& board, const SolverBoard& full);

}  // namespace rules_test

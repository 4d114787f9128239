// What the solver's tests ask of a board, worked out apart from the solver: whether a line runs
// through a cell, and whether a full board is a magic square of 1 to n x n as the game judges a
// win.
#pragma once

#include "rules/solver.h"

namespace rules_test {

// Lines as BoardModel numbers them: rows, columns, main diagonal, anti-diagonal.
bool lineRunsThrough(int order, int line, int cell);

// Every cell holds one of 1 to n x n once and BoardModel finds the board solved.
bool isMagic(const SolverBoard& board);

// Whether `full` keeps every number `board` has.
bool keepsTheGivens(const SolverBoard& board, const SolverBoard& full);

}  // namespace rules_test

// The solver's search: completions of a board found by filling every line left with one empty
// cell, then trying on the cell with the fewest numbers that fit each of them in turn, and
// backing off as soon as a line can no longer be reached or a cell or a number has no place.
#pragma once

#include <array>
#include <cstdint>

#include "rules/solver_state.h"

namespace solver {

// A full board's numbers in cell order.
using Completion = std::array<std::int8_t, kMaxCells>;

// The completions of the board in `state`, counted up to `limit`; `state` is left as it was.
// The first one found goes to `first` when there is one.
int completionsUpTo(SolveState& state, int limit, Completion* first = nullptr);

}  // namespace solver

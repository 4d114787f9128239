// The solver's search: completions of a board found by trying, on the cell with the fewest
// numbers that fit (or for the number with the fewest cells, when that branches less), each
// possibility in turn and backing off when a line can no longer be reached.
#pragma once

#include "rules/solver_state.h"

namespace solver {

// The completions of the board in `state`, counted up to `limit`; `state` is left as it was.
int completionsUpTo(SolveState& state, int limit);

}  // namespace solver

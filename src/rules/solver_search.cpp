#include "rules/solver_search.h"

namespace solver {
namespace {

// Where the search branches: every number that fits one cell, or every cell one number fits.
struct Branch {
  int cell = -1;    // branch over the numbers of this cell, or
  int number = 0;   // over the cells of this number
  Mask options = 0;
};

Branch narrowestBranch(const SolveState& state, const Candidates& candidates) {
  Branch best;
  int fewest = kMaxCells + 1;
  for (Mask m = state.emptyCells(); m != 0 && fewest > 1; m &= m - 1) {
    const int k = lowestBit(m);
    const int options = bitCount(candidates.cell[k]);
    if (options < fewest) {
      fewest = options;
      best = {k, 0, candidates.cell[k]};
    }
  }
  for (Mask m = state.freeNumbers(); m != 0 && fewest > 1; m &= m - 1) {
    const int v = lowestBit(m);
    const Mask cells = cellsFitting(state, candidates, v);
    if (bitCount(cells) < fewest) {
      fewest = bitCount(cells);
      best = {-1, v, cells};
    }
  }
  return best;
}

}  // namespace

int completionsUpTo(SolveState& state, int limit) {
  const Candidates candidates = candidatesOf(state);
  if (candidates.dead) return 0;
  if (state.emptyCells() == 0) return 1;
  const Branch branch = narrowestBranch(state, candidates);
  int found = 0;
  for (Mask m = branch.options; m != 0 && found < limit; m &= m - 1) {
    const int cell = branch.cell >= 0 ? branch.cell : lowestBit(m);
    state.place(cell, branch.cell >= 0 ? lowestBit(m) : branch.number);
    found += completionsUpTo(state, limit - found);
    state.lift(cell);
  }
  return found;
}

}  // namespace solver

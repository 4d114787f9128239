#include "rules/solver_search.h"

namespace solver {
namespace {

// Where the search branches: the numbers that fit one cell.
struct Branch {
  int cell = -1;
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
      best = {k, candidates.cell[k]};
    }
  }
  return best;
}

// Bit 31 - i for bit i.
Mask reversed(Mask m) {
  m = ((m >> 1) & 0x55555555u) | ((m & 0x55555555u) << 1);
  m = ((m >> 2) & 0x33333333u) | ((m & 0x33333333u) << 2);
  m = ((m >> 4) & 0x0F0F0F0Fu) | ((m & 0x0F0F0F0Fu) << 4);
  m = ((m >> 8) & 0x00FF00FFu) | ((m & 0x00FF00FFu) << 8);
  return (m >> 16) | (m << 16);
}

// The numbers s - b for b in the mask whose reversal is `rev`, and not s / 2 (a number cannot
// pair with itself).
Mask complements(Mask rev, int s) {
  const std::uint64_t wide = rev;
  const std::uint64_t shifted = s >= 31 ? (s - 31 < 64 ? wide << (s - 31) : 0) : wide >> (31 - s);
  const Mask half = s % 2 == 0 && s / 2 < 32 ? bit(s / 2) : 0;
  return static_cast<Mask>(shifted) & ~half & ~Mask{1};
}

// The numbers of cell p that leave cell q a number of its own completing the line's sum.
Mask pairedWith(Mask p, Mask q, int need) { return need <= 0 ? 0 : p & complements(reversed(q), need); }

// Narrows the two cells of each line with two empty cells to the numbers that leave the other
// cell a number of its own at the line's sum; false when a cell is left none.
bool tighten(const SolveState& state, Candidates& candidates) {
  const LineTable& t = state.lines();
  for (int line = 0; line < t.lineCount; ++line) {
    if (state.emptyIn(line) != 2) continue;
    const Mask cells = t.cellMask[line] & state.emptyCells();
    Mask& p = candidates.cell[lowestBit(cells)];
    Mask& q = candidates.cell[lowestBit(cells & (cells - 1))];
    p = pairedWith(p, q, state.need(line));
    q = pairedWith(q, p, state.need(line));
    if (p == 0) return false;
  }
  return true;
}

// Fills every line left with one empty cell while that decides its number, noting the cells it
// filled; false on a contradiction (a line's last number is not free, or a line it touches can
// no longer reach its sum).
bool fillLastCells(SolveState& state, std::array<std::int8_t, kMaxCells>& filled, int& count) {
  const LineTable& t = state.lines();
  for (bool again = true; again;) {
    again = false;
    for (int line = 0; line < t.lineCount; ++line) {
      if (state.emptyIn(line) != 1) continue;
      const int v = state.need(line);
      if (v < 1 || v > kMaxCells || !(state.freeNumbers() & bit(v))) return false;
      const int k = lowestBit(t.cellMask[line] & state.emptyCells());
      state.place(k, v);
      filled[count++] = static_cast<std::int8_t>(k);
      for (int i = 0; i < t.lineCountOf[k]; ++i) {
        if (!state.lineReachable(t.linesOf[k][i])) return false;
      }
      again = true;
    }
  }
  return true;
}

int branchFrom(SolveState& state, int limit, Completion* first) {
  Candidates candidates = candidatesOf(state);
  if (candidates.dead || !tighten(state, candidates)) return 0;
  if (state.emptyCells() == 0) {
    if (first) {
      for (int k = 0; k < state.order() * state.order(); ++k) (*first)[k] = static_cast<std::int8_t>(state.number(k));
    }
    return 1;
  }
  const Branch branch = narrowestBranch(state, candidates);
  int found = 0;
  for (Mask m = branch.options; m != 0 && found < limit; m &= m - 1) {
    state.place(branch.cell, lowestBit(m));
    found += completionsUpTo(state, limit - found, found == 0 ? first : nullptr);
    state.lift(branch.cell);
  }
  return found;
}

}  // namespace

int completionsUpTo(SolveState& state, int limit, Completion* first) {
  std::array<std::int8_t, kMaxCells> filled;
  int count = 0;
  const int found = fillLastCells(state, filled, count) ? branchFrom(state, limit, first) : 0;
  while (count > 0) state.lift(filled[--count]);
  return found;
}

}  // namespace solver

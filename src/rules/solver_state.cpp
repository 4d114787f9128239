/*
 * Builds and updates the state the solver reasons on, and derives from it which numbers fit where.
 * SolveState::of checks the board, starts from an empty one and places each given number on it.
 * Placing and lifting keep line needs, empty counts, masks and subset counts in step, and lifts
 * must run in the reverse order of placements. candidatesOf tests the lines first, then intersects
 * what they let in at each empty cell.
 */
#include "rules/solver_state.h"

#include <algorithm>
#include <cstddef>

namespace solver {
namespace {

LineTable makeTable(int n) {
  LineTable t;
  t.order = n;
  t.lineCount = 2 * n + 2;
  t.magic = n * (n * n + 1) / 2;
  for (int line = 0; line < t.lineCount; ++line) {
    for (int i = 0; i < n; ++i) {
      const int k = line < n ? line * n + i
                    : line < 2 * n ? i * n + line - n
                    : line == 2 * n ? i * n + i
                                    : i * n + n - 1 - i;
      t.cellMask[line] |= bit(k);
      t.linesOf[k][t.lineCountOf[k]++] = static_cast<std::int8_t>(line);
    }
  }
  return t;
}

// The order is bounded before it is squared, and each number before it becomes a bit. Zeros are
// empty cells and may repeat.
bool wellFormed(const SolverBoard& board) {
  if (board.order < 1 || board.order > kMaxOrder) return false;
  const int cells = board.order * board.order;
  if (board.cells.size() != static_cast<std::size_t>(cells)) return false;
  Mask seen = 0;
  for (int v : board.cells) {
    if (v < 0 || v > cells) return false;
    if (v == 0) continue;
    if (seen & bit(v)) return false;
    seen |= bit(v);
  }
  return true;
}

// The table of an order from 1 to kMaxOrder.
const LineTable& lineTable(int order) {
  static const std::array<LineTable, kMaxOrder + 1> tables = [] {
    std::array<LineTable, kMaxOrder + 1> all{};
    for (int n = 1; n <= kMaxOrder; ++n) all[static_cast<std::size_t>(n)] = makeTable(n);
    return all;
  }();
  return tables[static_cast<std::size_t>(order)];
}

}  // namespace

void SubsetCounts::clear() {
  counts_ = {};
  counts_[0][0] = 1;
}

void SubsetCounts::add(int v, int members, int sum) {
  // Going down, row c - 1 is still without v; going up would use v twice, as 3 + 3 for a sum of 6.
  for (int c = members; c >= 1; --c) {
    for (int s = sum; s >= v; --s) counts_[c][s] += counts_[c - 1][s - v];
  }
}

// Row c - 1 is already without v when row c is taken back.
void SubsetCounts::remove(int v, int members, int sum) {
  for (int c = 1; c <= members; ++c) {
    for (int s = v; s <= sum; ++s) counts_[c][s] -= counts_[c - 1][s - v];
  }
}

// Without v: W(c, s) = N(c, s) - W(c - 1, s - v), and W(c - 1, s - v) <= N(c - 1, s - v), so two
// look-ups settle most questions.
bool SubsetCounts::someWithout(int v, int c, int s) const {
  const int with = count(c, s);
  if (with == 0) return false;
  if (c == 0 || with > count(c - 1, s - v)) return true;
  return countWithout(v, c, s) > 0;
}

// Without v: W(c, s) = N(c, s) - W(c - 1, s - v), unrolled.
int SubsetCounts::countWithout(int v, int c, int s) const {
  int total = 0;
  int sign = 1;
  // With 1, 2, 3 free, v = 2, c = 2, s = 4: 1 - 1 + 1 = 1, the subset {1, 3}.
  for (int j = 0; j <= c; ++j, sign = -sign) total += sign * count(c - j, s - j * v);
  return total;
}

std::optional<SolveState> SolveState::of(const SolverBoard& board) {
  if (!wellFormed(board)) return std::nullopt;
  SolveState state;
  state.table_ = &lineTable(board.order);
  const LineTable& t = *state.table_;
  const int cells = t.order * t.order;
  // Bits 1 to `cells`; bit 0 is cleared because 0 marks an empty cell.
  state.free_ = (bit(cells + 1) - 1) & ~Mask{1};
  for (int line = 0; line < t.lineCount; ++line) {
    state.need_[line] = t.magic;
    state.emptyCount_[line] = static_cast<std::int8_t>(t.order);
  }
  state.empty_ = bit(cells) - 1;
  state.subsets_.clear();
  for (int v = 1; v <= cells; ++v) state.subsets_.add(v);
  for (int k = 0; k < cells; ++k) {
    if (board.cells[static_cast<std::size_t>(k)] != 0) state.place(k, board.cells[static_cast<std::size_t>(k)]);
  }
  return state;
}

int SolveState::widestLine() const {
  int widest = 0;
  for (int line = 0; line < table_->lineCount; ++line) widest = std::max<int>(widest, emptyCount_[line]);
  return widest;
}

int SolveState::largestNeed() const {
  int largest = 0;
  for (int line = 0; line < table_->lineCount; ++line) largest = std::max(largest, need_[line]);
  return std::min(largest, kMaxSum);
}

void SolveState::place(int k, int v) {
  // The bounds are read before the needs fall, so the counts cover all that the lines could ask
  // for until now.
  subsets_.remove(v, widestLine(), largestNeed());
  cells_[k] = static_cast<std::int8_t>(v);
  free_ &= ~bit(v);
  empty_ &= ~bit(k);
  for (int i = 0; i < table_->lineCountOf[k]; ++i) {
    const int line = table_->linesOf[k][i];
    need_[line] -= v;
    --emptyCount_[line];
  }
}

void SolveState::lift(int k) {
  const int v = cells_[k];
  cells_[k] = 0;
  free_ |= bit(v);
  empty_ |= bit(k);
  for (int i = 0; i < table_->lineCountOf[k]; ++i) {
    const int line = table_->linesOf[k][i];
    need_[line] += v;
    ++emptyCount_[line];
  }
  // With the lines restored first, the bounds are those place used, so exactly the counts it
  // changed are put back.
  subsets_.add(v, widestLine(), largestNeed());
}

bool SolveState::lineReachable(int line) const {
  const int e = emptyCount_[line];
  const int n = need_[line];
  return e == 0 ? n == 0 : subsets_.count(e, n) > 0;
}

Mask SolveState::fitsLine(int line) const {
  const int e = emptyCount_[line];
  const int n = need_[line];
  if (e == 0 || n <= 0) return 0;
  // The last cell takes n itself; n can exceed 25, so it is checked before the shift.
  if (e == 1) return n <= kMaxCells ? free_ & bit(n) : 0;
  Mask fits = 0;
  // Numbers come in ascending order, so the first to leave nothing for the other cells ends the
  // loop. In order 3 with only a 2 placed, its row needs 13 from two cells: 4 to 9 fit, while 1
  // and 3 would need 12 and 10.
  for (Mask m = free_; m != 0; m &= m - 1) {
    const int v = lowestBit(m);
    if (v >= n) break;
    if (subsets_.someWithout(v, e - 1, n - v)) fits |= bit(v);
  }
  return fits;
}

Candidates candidatesOf(const SolveState& state) {
  Candidates c;
  const LineTable& t = state.lines();
  for (int line = 0; line < t.lineCount; ++line) {
    if (!state.lineReachable(line)) {
      // Returning here leaves every candidate mask empty.
      c.dead = true;
      return c;
    }
  }
  for (int line = 0; line < t.lineCount; ++line) c.line[line] = state.fitsLine(line);
  Mask placed = 0;
  for (Mask m = state.emptyCells(); m != 0; m &= m - 1) {
    const int k = lowestBit(m);
    Mask fits = state.freeNumbers();
    for (int i = 0; i < t.lineCountOf[k]; ++i) fits &= c.line[t.linesOf[k][i]];
    c.cell[k] = fits;
    placed |= fits;
    if (fits == 0) c.dead = true;
  }
  if (placed != state.freeNumbers()) c.dead = true;
  return c;
}

Mask cellsFitting(const SolveState& state, const Candidates& candidates, int v) {
  Mask cells = 0;
  for (Mask m = state.emptyCells(); m != 0; m &= m - 1) {
    const int k = lowestBit(m);
    if (candidates.cell[k] & bit(v)) cells |= bit(k);
  }
  return cells;
}

}  // namespace solver

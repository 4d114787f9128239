// What the solver keeps of a board while it reasons: the numbers, the free numbers and the empty
// cells as bitmasks, what each line still needs, and how many subsets of the free numbers reach
// each sum with each count, so a line's reach is looked up instead of searched. Placing and
// lifting a number change all of it in a few hundred operations and never allocate.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "rules/solver.h"

namespace solver {

inline constexpr int kMaxOrder = 5;
inline constexpr int kMaxCells = kMaxOrder * kMaxOrder;  // numbers 1 to 25: bits of a 32-bit mask
inline constexpr int kMaxLines = 2 * kMaxOrder + 2;
inline constexpr int kMaxSum = kMaxOrder * (kMaxCells + 1) / 2;  // the largest magic sum, 65

using Mask = std::uint32_t;  // numbers: bit v for number v; cells: bit k for cell k

// The lines of one order, as BoardModel numbers them, and the lines through each cell.
struct LineTable {
  int order = 0;
  int lineCount = 0;
  int magic = 0;
  std::array<Mask, kMaxLines> cellMask{};
  std::array<std::array<std::int8_t, 4>, kMaxCells> linesOf{};
  std::array<std::int8_t, kMaxCells> lineCountOf{};
};

// How many subsets of the free numbers have c members and sum s, c up to kMaxOrder. A number
// comes and goes for the counts up to `members` members and `sum`: the ones past them keep
// what they held, which stays right as long as they are read only after the changes are taken
// back (the solver's state limits them to what its lines can still ask).
class SubsetCounts {
 public:
  void clear();
  void add(int v, int members = kMaxOrder, int sum = kMaxSum);
  void remove(int v, int members = kMaxOrder, int sum = kMaxSum);
  int count(int c, int s) const { return s < 0 || s > kMaxSum ? 0 : counts_[c][s]; }
  // The subsets of c members and sum s among the free numbers other than v (v must be free).
  int countWithout(int v, int c, int s) const;
  // Whether there is one: the same answer, mostly without the whole sum.
  bool someWithout(int v, int c, int s) const;

 private:
  // At most 25 choose 5 = 53130 subsets: 16 bits hold every count, and halve the work of a
  // placement.
  std::array<std::array<std::uint16_t, kMaxSum + 1>, kMaxOrder + 1> counts_{};
};

class SolveState {
 public:
  // Nothing for a board that is not well formed (see SolverBoard).
  static std::optional<SolveState> of(const SolverBoard& board);

  const LineTable& lines() const { return *table_; }
  int order() const { return table_->order; }
  int number(int k) const { return cells_[k]; }
  Mask freeNumbers() const { return free_; }
  Mask emptyCells() const { return empty_; }
  // What line `line` still needs to reach the magic sum, and how many of its cells are empty.
  int need(int line) const { return need_[line]; }
  int emptyIn(int line) const { return emptyCount_[line]; }
  const SubsetCounts& subsets() const { return subsets_; }

  // Placing a number never raises a line's need or empty cells, so the subset counts a line
  // can ask for after it are among those asked for before; only those change. Lifting takes
  // back the last placement not yet lifted.
  void place(int k, int v);
  void lift(int k);

  // The line on its own can still reach the magic sum from the free numbers.
  bool lineReachable(int line) const;
  // The free numbers that can go on an empty cell of `line` with the line's other empty cells
  // still reaching the sum with other free numbers.
  Mask fitsLine(int line) const;

 private:
  const LineTable* table_ = nullptr;
  std::array<std::int8_t, kMaxCells> cells_{};
  Mask free_ = 0;
  Mask empty_ = 0;
  std::array<int, kMaxLines> need_{};
  std::array<std::int8_t, kMaxLines> emptyCount_{};
  SubsetCounts subsets_;

  // The most empty cells and the largest need of any line: how far the subset counts are read.
  int widestLine() const;
  int largestNeed() const;
};

// What every line lets in, and what fits every empty cell given all its lines.
struct Candidates {
  std::array<Mask, kMaxLines> line{};
  std::array<Mask, kMaxCells> cell{};
  bool dead = false;  // a line cannot be reached, an empty cell has no number or a number no cell
};

Candidates candidatesOf(const SolveState& state);

// The empty cells that number v fits.
Mask cellsFitting(const SolveState& state, const Candidates& candidates, int v);

constexpr Mask bit(int i) { return Mask{1} << i; }
inline int lowestBit(Mask m) { return std::countr_zero(m); }
inline int bitCount(Mask m) { return std::popcount(m); }

}  // namespace solver

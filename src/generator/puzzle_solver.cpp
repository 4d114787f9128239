#include "generator/puzzle_solver.h"

#include <algorithm>
#include <bit>

namespace generator {
namespace {

using Mask = std::uint32_t;

constexpr Mask bit(int v) { return Mask{1} << v; }

struct Line {
  std::vector<int> cells;
  int sum = 0;     // of the cells filled so far
  int blanks = 0;  // cells still empty
};

// Depth-first placement of the free tiles, blank cell by blank cell in a fixed order that
// closes lines early; a line is cut as soon as its remaining tiles cannot reach the sum.
class Solver {
 public:
  Solver(const std::vector<int>& puzzle, int n);
  PuzzleDifficulty run();

 private:
  std::vector<Line> buildLines(const std::vector<int>& puzzle) const;
  std::vector<int> fillOrder(const std::vector<int>& puzzle) const;
  void place(size_t depth);
  bool canStillClose(const Line& line) const;
  void apply(int cell, int tile, int sign);

  int n_;
  int magic_;
  std::vector<Line> lines_;
  std::vector<std::vector<int>> linesOfCell_;
  std::vector<int> order_;
  Mask freeTiles_ = 0;
  PuzzleDifficulty result_;
};

Solver::Solver(const std::vector<int>& puzzle, int n)
    : n_(n), magic_(n * (n * n + 1) / 2), linesOfCell_(n * n) {
  freeTiles_ = ((Mask{2} << (n * n)) - 1) & ~Mask{1};
  for (int v : puzzle) {
    if (v > 0) freeTiles_ &= ~bit(v);
  }
  lines_ = buildLines(puzzle);
  for (size_t l = 0; l < lines_.size(); ++l) {
    for (int cell : lines_[l].cells) linesOfCell_[cell].push_back(static_cast<int>(l));
  }
  order_ = fillOrder(puzzle);
}

std::vector<Line> Solver::buildLines(const std::vector<int>& puzzle) const {
  std::vector<Line> lines(2 * n_ + 2);
  for (int i = 0; i < n_; ++i) {
    for (int j = 0; j < n_; ++j) {
      lines[i].cells.push_back(i * n_ + j);       // row i
      lines[n_ + i].cells.push_back(j * n_ + i);  // column i
    }
    lines[2 * n_].cells.push_back(i * n_ + i);
    lines[2 * n_ + 1].cells.push_back(i * n_ + n_ - 1 - i);
  }
  for (Line& line : lines) {
    for (int cell : line.cells) {
      line.sum += puzzle[cell];
      line.blanks += puzzle[cell] == 0 ? 1 : 0;
    }
  }
  return lines;
}

// Greedy: next the blank cell with the line closest to complete; ties by cell number.
std::vector<int> Solver::fillOrder(const std::vector<int>& puzzle) const {
  std::vector<int> blanksLeft;
  for (const Line& line : lines_) blanksLeft.push_back(line.blanks);
  std::vector<bool> taken(puzzle.size(), false);
  std::vector<int> order;
  for (;;) {
    int best = -1, bestScore = 0;
    for (int cell = 0; cell < n_ * n_; ++cell) {
      if (puzzle[cell] != 0 || taken[cell]) continue;
      int score = n_ + 1;
      for (int l : linesOfCell_[cell]) score = std::min(score, blanksLeft[l]);
      if (best < 0 || score < bestScore) best = cell, bestScore = score;
    }
    if (best < 0) return order;
    taken[best] = true;
    order.push_back(best);
    for (int l : linesOfCell_[best]) --blanksLeft[l];
  }
}

// The tiles still free must be able to fill the line's blanks up to the magic sum.
bool Solver::canStillClose(const Line& line) const {
  const int need = magic_ - line.sum;
  if (line.blanks == 0) return need == 0;
  if (line.blanks == 1) return need >= 1 && need <= n_ * n_ && (freeTiles_ & bit(need)) != 0;
  int smallest = 0, largest = 0, taken = 0;
  for (Mask m = freeTiles_; m != 0 && taken < line.blanks; m &= m - 1, ++taken) {
    smallest += std::countr_zero(m);
  }
  taken = 0;
  for (Mask m = freeTiles_; m != 0 && taken < line.blanks; ++taken) {
    const int top = 31 - std::countl_zero(m);
    largest += top;
    m &= ~bit(top);
  }
  return need >= smallest && need <= largest;
}

void Solver::apply(int cell, int tile, int sign) {
  for (int l : linesOfCell_[cell]) {
    lines_[l].sum += sign * tile;
    lines_[l].blanks -= sign;
  }
  freeTiles_ ^= bit(tile);
}

void Solver::place(size_t depth) {
  if (depth == order_.size()) {
    if (++result_.arrangements == 1) result_.stepsToFirst = result_.steps;
    return;
  }
  const int cell = order_[depth];
  for (Mask m = freeTiles_; m != 0; m &= m - 1) {
    const int tile = std::countr_zero(m);
    ++result_.steps;
    apply(cell, tile, +1);
    bool open = true;
    for (int l : linesOfCell_[cell]) open = open && canStillClose(lines_[l]);
    if (open) place(depth + 1);
    apply(cell, tile, -1);
  }
}

PuzzleDifficulty Solver::run() {
  bool open = true;
  for (const Line& line : lines_) open = open && canStillClose(line);
  if (open) place(0);
  return result_;
}

}  // namespace

PuzzleDifficulty measureDifficulty(const std::vector<int>& puzzle, int n) {
  return Solver(puzzle, n).run();
}

}  // namespace generator

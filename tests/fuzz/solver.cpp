// Random boards and free numbers for the solver: its answers agree with each other (a step
// exactly when the board can be completed and has an empty cell, a grade exactly when it can be
// completed), a step puts a free number on an empty cell and leaves a board that can still be
// completed, and following the steps ends on a full board with every line at the sum.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "rules/solver.h"

namespace {

constexpr int kFewestOrder5Numbers = 7;

void check(bool holds) {
  if (!holds) abort();
}

// The first byte picks the order (3 to 5; with its top bit 1 to 6, so that boards the solver
// cannot read come too) and whether the numbers are taken as they come (repeats and numbers
// past the square among them) or each only once. The rest are the cells, a 0 for a byte past
// the numbers.
SolverBoard boardOf(const std::uint8_t* data, std::size_t size) {
  const std::uint8_t choice = size > 0 ? data[0] : 0;
  const int order = (choice & 0x80) ? 1 + (choice >> 2) % 6 : 3 + choice % 3;
  const bool raw = (choice & 0x40) != 0;
  const int cells = order * order;
  SolverBoard board{order, std::vector<int>(static_cast<std::size_t>(cells), 0)};
  std::vector<bool> used(static_cast<std::size_t>(cells) + 1, false);
  for (int k = 0; k < cells && static_cast<std::size_t>(k) + 1 < size; ++k) {
    const int byte = data[k + 1];
    const int v = raw ? byte % (cells + 3) : byte % (2 * cells + 1) > cells ? 0 : byte % (2 * cells + 1);
    if (!raw && (v == 0 || used[static_cast<std::size_t>(v)])) continue;
    if (!raw) used[static_cast<std::size_t>(v)] = true;
    board.cells[static_cast<std::size_t>(k)] = v;
  }
  if (raw && size % 7 == 0) board.cells.pop_back();  // a wrong cell count now and then
  return board;
}

bool wellFormed(const SolverBoard& board) {
  if (board.order < 1 || board.order > 5 || board.cells.size() != static_cast<std::size_t>(board.order * board.order)) return false;
  std::vector<bool> seen(board.cells.size() + 1, false);
  for (int v : board.cells) {
    if (v < 0 || v > static_cast<int>(board.cells.size())) return false;
    if (v != 0 && seen[static_cast<std::size_t>(v)]) return false;
    if (v != 0) seen[static_cast<std::size_t>(v)] = true;
  }
  return true;
}

int emptyCells(const SolverBoard& board) {
  int empty = 0;
  for (int v : board.cells) empty += v == 0;
  return empty;
}

bool isFree(const SolverBoard& board, int v) {
  if (v < 1 || v > static_cast<int>(board.cells.size())) return false;
  for (int on : board.cells) {
    if (on == v) return false;
  }
  return true;
}

void checkAnswersAgree(const SolverBoard& board) {
  const Completions count = countCompletions(board);
  const bool completes = canComplete(board);
  check(completes == (count != Completions::None));
  if (!unreachableLines(board).empty()) check(!completes);
  const std::optional<Grade> grade = gradeBoard(board);
  check(grade.has_value() == completes);
  if (grade) {
    check(grade->level >= 1 && grade->level <= 5);
    check(grade->steps == emptyCells(board));
  }
  check(nextStep(board).has_value() == (completes && emptyCells(board) > 0));
}

// Every step on the way is a free number on an empty cell and keeps the board completable; the
// full board at the end has no line off the sum.
void followSteps(SolverBoard board) {
  const int empty = emptyCells(board);
  for (int steps = 0;; ++steps) {
    const std::optional<SolveStep> step = nextStep(board);
    if (!step) break;
    check(steps < empty);
    check(step->cell >= 0 && step->cell < static_cast<int>(board.cells.size()));
    check(board.cells[static_cast<std::size_t>(step->cell)] == 0);
    check(isFree(board, step->number));
    check((step->crossLine >= 0) == (step->rule == SolveRule::ForcedPair));
    board.cells[static_cast<std::size_t>(step->cell)] = step->number;
    check(canComplete(board));
  }
  check(emptyCells(board) == 0);
  check(unreachableLines(board).empty());
  check(countCompletions(board) == Completions::One);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const SolverBoard board = boardOf(data, size);
  if (!wellFormed(board)) {
    checkAnswersAgree(board);
    check(!canComplete(board) && unreachableLines(board).empty());
    return 0;
  }
  // An order-5 board with few numbers takes the search long (a tenth of a second with one
  // number); a level has at least 7, and so do the boards fuzzed here, so that the fuzzer sees
  // many of them.
  const int numbers = static_cast<int>(board.cells.size()) - emptyCells(board);
  if (board.order == 5 && numbers < kFewestOrder5Numbers) {
    for (int line : unreachableLines(board)) check(line >= 0 && line < 2 * board.order + 2);
    return 0;
  }
  checkAnswersAgree(board);
  if (canComplete(board)) followSteps(board);
  return 0;
}

#include "solver_checks.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "rules/board_model.h"

namespace rules_test {

bool lineRunsThrough(int n, int line, int cell) {
  const int row = cell / n;
  const int column = cell % n;
  return line == row || line == n + column || (line == 2 * n && row == column) ||
         (line == 2 * n + 1 && row + column == n - 1);
}

bool isMagic(const SolverBoard& board) {
  std::vector<int> sorted = board.cells;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i) + 1) return false;
  }
  return sorted.size() == static_cast<std::size_t>(board.order * board.order) &&
         BoardModel(board.order, board.cells, board.cells).solved();
}

bool keepsTheGivens(const SolverBoard& board, const SolverBoard& full) {
  for (std::size_t k = 0; k < board.cells.size(); ++k) {
    if (board.cells[k] != 0 && board.cells[k] != full.cells[k]) return false;
  }
  return true;
}

}  // namespace rules_test

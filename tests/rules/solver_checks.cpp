#include "solver_checks.h"

#include <algorithm>
#include <cstddef>

namespace rules_test {

std::vector<int> cellsOfLine(int n, int line) {
  std::vector<int> cells;
  for (int i = 0; i < n; ++i) {
    if (line < n) cells.push_back(line * n + i);
    else if (line < 2 * n) cells.push_back(i * n + line - n);
    else if (line == 2 * n) cells.push_back(i * n + i);
    else cells.push_back(i * n + n - 1 - i);
  }
  return cells;
}

bool isMagic(const SolverBoard& board) {
  const int n = board.order;
  std::vector<int> sorted = board.cells;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    if (sorted[i] != static_cast<int>(i) + 1) return false;
  }
  for (int line = 0; line < 2 * n + 2; ++line) {
    int sum = 0;
    for (int k : cellsOfLine(n, line)) sum += board.cells[static_cast<std::size_t>(k)];
    if (sum != n * (n * n + 1) / 2) return false;
  }
  return true;
}

bool keepsTheGivens(const SolverBoard& board, const SolverBoard& full) {
  for (std::size_t k = 0; k < board.cells.size(); ++k) {
    if (board.cells[k] != 0 && board.cells[k] != full.cells[k]) return false;
  }
  return true;
}

}  // namespace rules_test

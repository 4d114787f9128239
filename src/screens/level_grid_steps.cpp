/*
 * Searches a grid stored as a flat list. Levels count from 1 but rows and columns from 0, so level
 * n sits at row (n - 1) / columns, column (n - 1) % columns. Sideways steps follow the list across
 * row ends; vertical steps try row after row until one holds an open level.
 */
#include "screens/level_grid_steps.h"

#include <cstdlib>

namespace {

bool isOpen(const std::vector<bool>& open, int n) {
  return n >= 1 && n <= static_cast<int>(open.size()) && open[static_cast<size_t>(n - 1)];
}

std::optional<int> alongTheList(const std::vector<bool>& open, int from, int direction) {
  for (int n = from + direction; n >= 1 && n <= static_cast<int>(open.size()); n += direction) {
    if (isOpen(open, n)) return n;
  }
  return std::nullopt;
}

// The open level of `row` nearest to `column`; nothing when the row has none.
std::optional<int> nearestInRow(const std::vector<bool>& open, int columns, int row, int column) {
  std::optional<int> best;
  for (int c = 0; c < columns; ++c) {
    const int n = row * columns + c + 1;
    if (!isOpen(open, n)) continue;
    // Strictly less keeps the left level on a tie: from column 2, columns 1 and 3 are equally near
    // and 1 stays.
    if (!best || std::abs(c - column) < std::abs((*best - 1) % columns - column)) best = n;
  }
  return best;
}

std::optional<int> acrossTheRows(const std::vector<bool>& open, int columns, int from, int direction) {
  // Rounds up to count a partly filled last row: 10 levels in 4 columns give 13 / 4 = 3 rows.
  const int rows = (static_cast<int>(open.size()) + columns - 1) / columns;
  const int column = (from - 1) % columns;
  for (int row = (from - 1) / columns + direction; row >= 0 && row < rows; row += direction) {
    if (std::optional<int> n = nearestInRow(open, columns, row, column)) return n;
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> steppedSelection(const std::vector<bool>& open, int columns, int from, GridStep step) {
  if (columns <= 0 || from < 1) return std::nullopt;
  switch (step) {
    case GridStep::Left: return alongTheList(open, from, -1);
    case GridStep::Right: return alongTheList(open, from, 1);
    case GridStep::Up: return acrossTheRows(open, columns, from, -1);
    case GridStep::Down: return acrossTheRows(open, columns, from, 1);
  }
  return std::nullopt;
}

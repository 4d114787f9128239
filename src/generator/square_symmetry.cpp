/*
 * Turns and flips square boards held as flat row-by-row lists, and picks one representative from
 * the eight results.
 */
#include "generator/square_symmetry.h"

#include <algorithm>

namespace generator {
namespace {

// A clockwise quarter turn: row r becomes column n - 1 - r, so with n = 3 cell 0 lands on cell 2.
Square rotated(const Square& cells, int n) {
  Square out(cells.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) out[c * n + (n - 1 - r)] = cells[r * n + c];
  }
  return out;
}

Square mirrored(const Square& cells, int n) {
  Square out(cells.size());
  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < n; ++c) out[r * n + (n - 1 - c)] = cells[r * n + c];
  }
  return out;
}

}  // namespace

std::array<Square, 8> orientations(const Square& cells, int n) {
  std::array<Square, 8> out;
  out[0] = cells;
  for (int i = 1; i < 4; ++i) out[i] = rotated(out[i - 1], n);
  for (int i = 0; i < 4; ++i) out[4 + i] = mirrored(out[i], n);
  return out;
}

Square canonicalForm(const Square& cells, int n) {
  const auto all = orientations(cells, n);
  // Vectors compare lexicographically, so the first differing cell decides.
  return *std::min_element(all.begin(), all.end());
}

}  // namespace generator

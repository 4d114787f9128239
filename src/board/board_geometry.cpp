/*
 * Lays out the board, its ring and the free panel in steps of one cell side. Call measure first:
 * cellCentre divides by order and freeColumns by blockWidth, and both start at zero.
 */
#include "board/board_geometry.h"

#include <algorithm>

BoardGeometry BoardGeometry::measure(float width, float height, int order) {
  BoardGeometry g;
  g.width = width;
  g.height = height;
  g.order = order;
  // The tighter direction decides: 16 x 9 at order 4 gives min(9.6, 9) / 6 = 1.5.
  g.blockWidth = std::min(0.6f * width, height) / static_cast<float>(order + 2);
  return g;
}

platform::Vec3 BoardGeometry::centre() const { return {-0.2f * width, 0, 0}; }

platform::Vec3 BoardGeometry::cellCentre(int k) const {
  const int r = k / order;
  const int c = k % order;
  const float half = blockWidth * static_cast<float>(order) / 2;
  const platform::Vec3 offset{blockWidth * static_cast<float>(c) + blockWidth / 2 - half,
                              half - (blockWidth * static_cast<float>(r) + blockWidth / 2), 0};
  return centre() + offset;
}

platform::Vec3 BoardGeometry::ringCentre(int i, int j) const {
  // Half the side including the ring, so slot (i + 1, j + 1) lies on the cell in row i, column j.
  const float u = blockWidth * static_cast<float>(order + 2) / 2;
  const platform::Vec3 offset{blockWidth * static_cast<float>(j) + blockWidth / 2 - u,
                              u - (blockWidth * static_cast<float>(i) + blockWidth / 2), 0};
  return centre() + offset;
}

int BoardGeometry::freeColumns() const { return static_cast<int>(width * 0.4f / blockWidth); }

platform::Vec3 BoardGeometry::freeSlot(int k, int count) const {
  const int c = std::max(freeColumns(), 1);
  // Rounds up: 10 tiles in 4 columns take 3 rows.
  const int rows = count / c + (count % c != 0 ? 1 : 0);
  const float x = 0.3f * width - blockWidth * static_cast<float>(c) / 2 + blockWidth / 2 +
                  blockWidth * static_cast<float>(k % c);
  const float y = blockWidth * static_cast<float>(rows) / 2 - blockWidth / 2 - blockWidth * static_cast<float>(k / c);
  return {x, y, 0};
}

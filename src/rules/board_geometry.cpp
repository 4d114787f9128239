/*
 * Lays out the board, the ring of places around it and the free panel in world units, and finds
 * the cell or slot under a point. measure() and of() fill the fields; the other methods derive
 * their answers from them at each call, and cellAt() and freeSlotAt() test the very centres that
 * cellCentre() and freeSlot() give.
 */
#include "rules/board_geometry.h"

#include <algorithm>
#include <cmath>

namespace {

// p lies in the square of side `side` around `centre` (its edges included).
bool inSquare(rules::Vec3 p, rules::Vec3 centre, float side) {
  return std::fabs(p.x - centre.x) <= side / 2 && std::fabs(p.y - centre.y) <= side / 2;
}

}  // namespace

BoardGeometry BoardGeometry::measure(float width, float height, int order) {
  BoardGeometry g;
  g.width = width;
  g.height = height;
  g.order = order;
  // Order + 2 leaves room for the ring, one block on each side: 16 x 10 and order 3 give min(9.6,
  // 10) / 5 = 1.92, and below int(6.4 / 1.92) = 3 panel columns.
  g.blockWidth = std::min(0.6f * width, height) / static_cast<float>(order + 2);
  g.boardCentre = {-0.2f * width, 0, 0};
  g.freeSlotSide = g.blockWidth;
  g.freeColumnCount = std::max(static_cast<int>(width * 0.4f / g.blockWidth), 1);
  g.freeCentre = {0.3f * width, 0, 0};
  return g;
}

BoardGeometry BoardGeometry::of(const play_layout::PlayLayout& layout, float windowWidth, float windowHeight,
                                int order) {
  BoardGeometry g;
  const float unit = 10 / windowHeight;  // world units per pixel
  // Pixels count y downwards from the top left, the world upwards from the centre, hence the
  // turned subtraction for y.
  auto world = [&](rules::Vec2 p) { return rules::Vec3{(p.x - windowWidth / 2) * unit, (windowHeight / 2 - p.y) * unit, 0}; };
  g.width = windowWidth * unit;
  g.height = 10;
  g.order = order;
  g.portrait = layout.portrait;
  g.blockWidth = layout.cell * unit;
  g.boardCentre = world(layout.boardCentre);
  g.freeSlotSide = layout.freeSlot * unit;
  g.freeColumnCount = layout.freeColumns;
  g.freeCentre = world(layout.freeCentre);
  return g;
}

rules::Vec3 BoardGeometry::cellCentre(int k) const {
  const int r = k / order;
  const int c = k % order;
  const float half = blockWidth * static_cast<float>(order) / 2;
  const rules::Vec3 offset{blockWidth * static_cast<float>(c) + blockWidth / 2 - half,
                              half - (blockWidth * static_cast<float>(r) + blockWidth / 2), 0};
  return centre() + offset;
}

rules::Vec3 BoardGeometry::ringCentre(int i, int j) const {
  // On this wider grid 1 to order are the board's own rows and columns: ringCentre(1, 1) is
  // cellCentre(0).
  const float u = blockWidth * static_cast<float>(order + 2) / 2;
  const rules::Vec3 offset{blockWidth * static_cast<float>(j) + blockWidth / 2 - u,
                              u - (blockWidth * static_cast<float>(i) + blockWidth / 2), 0};
  return centre() + offset;
}

bool BoardGeometry::onFreeSide(rules::Vec3 p) const {
  if (!portrait) return p.x > freeSideX();
  return p.y < boardCentre.y - blockWidth * static_cast<float>(order + 2) / 2;
}

rules::Vec3 BoardGeometry::freeSlot(int k, int count) const {
  const int c = std::max(freeColumnCount, 1);
  // Rows round up and the block is centred, so one tile more can shift every slot: in 3 columns, 3
  // tiles put slot 0 at the centre's height, 4 tiles half a slot higher.
  const int rows = count / c + (count % c != 0 ? 1 : 0);
  const float s = freeSlotSide;
  const float x = freeCentre.x - s * static_cast<float>(c) / 2 + s / 2 + s * static_cast<float>(k % c);
  const float y = freeCentre.y + s * static_cast<float>(rows) / 2 - s / 2 - s * static_cast<float>(k / c);
  return {x, y, 0};
}

int BoardGeometry::cellAt(rules::Vec3 p) const {
  for (int k = 0; k < order * order; ++k) {
    // A point on an edge shared by two cells goes to the lower index.
    if (inSquare(p, cellCentre(k), blockWidth)) return k;
  }
  return -1;
}

int BoardGeometry::freeSlotAt(rules::Vec3 p, int count) const {
  for (int k = 0; k < count; ++k) {
    if (inSquare(p, freeSlot(k, count), freeSlotSide)) return k;
  }
  return -1;
}

// Where the board's objects sit in the play area: the cell side, the centres of the cells and of
// the sum ring around them, and the slots of the free panel on the right. World units, y up, the
// origin at the centre of the view.
#pragma once

#include "platform/geometry.h"

struct BoardGeometry {
  float width = 0;   // W of the play area
  float height = 0;  // H
  int order = 0;     // n
  float blockWidth = 0;  // bw

  // The board with its ring is n + 2 cells wide and fits the left 60 % of the width.
  static BoardGeometry measure(float width, float height, int order);

  // C: the board sits left of the centre, at x = -0.2 W.
  platform::Vec3 centre() const;
  // Cell k = row x n + column, row 0 at the top.
  platform::Vec3 cellCentre(int k) const;
  // Ring slot (i, j), i and j from 0 to n + 1: one cell outside the board all round.
  platform::Vec3 ringCentre(int i, int j) const;
  // Left of this x a released tile is over the board side.
  float freeSideX() const { return 0.1f * width; }
  // Columns of the free panel (at least 3 for every order).
  int freeColumns() const;
  // Position k of a free panel holding `count` tiles: rows from the top left, centred on
  // (0.3 W, 0), a short last row left-aligned.
  platform::Vec3 freeSlot(int k, int count) const;
};

// Where the board's objects sit in the play area: the cell side, the centres of the cells and of
// the sum ring around them, and the slots of the free panel. World units, y up, the origin at the
// centre of the view.
#pragma once

#include "rules/plane.h"
#include "rules/play_layout.h"

struct BoardGeometry {
  float width = 0;   // W of the play area
  float height = 0;  // H
  int order = 0;     // n
  float blockWidth = 0;  // bw
  bool portrait = false;
  rules::Vec3 boardCentre;
  float freeSlotSide = 0;
  int freeColumnCount = 1;
  rules::Vec3 freeCentre;

  // The board's rules for a wide area: the board with its ring is n + 2 cells wide, fits the
  // left 60 % of the width and sits at x = -0.2 W; the free panel's slots are a cell wide in rows
  // of 0.4 W / bw, centred on (0.3 W, 0).
  static BoardGeometry measure(float width, float height, int order);
  // The same play area of W x H world units as `layout` places it in a window of `windowWidth`
  // pixels by H / 10 world units per pixel row.
  static BoardGeometry of(const play_layout::PlayLayout& layout, float windowWidth, float windowHeight, int order);

  // C, the centre of the board.
  rules::Vec3 centre() const { return boardCentre; }
  // Cell k = row x n + column, row 0 at the top.
  rules::Vec3 cellCentre(int k) const;
  // Ring slot (i, j), i and j from 0 to n + 1: one cell outside the board all round.
  rules::Vec3 ringCentre(int i, int j) const;
  // Left of this x a released tile is over the board side of a wide area.
  float freeSideX() const { return 0.1f * width; }
  // Where a released tile goes back to the free panel: right of freeSideX, or below the board's
  // ring on a tall area.
  bool onFreeSide(rules::Vec3 p) const;
  int freeColumns() const { return freeColumnCount; }
  // Position k of a free panel holding `count` tiles: rows from the top left, centred on the
  // panel's centre, a short last row left-aligned.
  rules::Vec3 freeSlot(int k, int count) const;
  // The cell whose square holds p, or -1 (the board's cells tile its square without gaps).
  int cellAt(rules::Vec3 p) const;
  // The position of a free panel holding `count` tiles whose slot holds p, or -1.
  int freeSlotAt(rules::Vec3 p, int count) const;
};

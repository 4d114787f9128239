// Where the keyboard's focus ring is: on a cell of the board or over a free tile of the panel
// (by slot, in panel order), and how one step of the arrows moves it. Steps stop at the edges,
// except that right from the board's last column enters the panel and left from the panel's
// first column goes back to the cell the ring left the board from.
#pragma once

#include "rules/board_geometry.h"
#include "rules/plane.h"

class BoardFocus {
 public:
  enum class Step { Left, Right, Up, Down };

  bool inPanel() const { return mSlot >= 0; }
  // The ring's cell; in the panel, the cell it left the board from.
  int cell() const { return mCell; }
  // The ring's panel slot, -1 on the board.
  int slot() const { return mSlot; }

  // One step on the board laid out by `g`, with `panelCount` tiles in the free panel.
  void move(Step step, const BoardGeometry& g, int panelCount);
  // Back to the cell the ring left the board from.
  void toBoard() { mSlot = -1; }
  // The top left cell.
  void reset() { *this = BoardFocus(); }
  // Straight onto cell k, or over panel slot `slot` (a screen reader's focus went there).
  void onCell(int k) { *this = BoardFocus(); mCell = k; }
  void onSlot(int slot) { mSlot = slot; }
  // A panel that shrank under the ring: its last slot, or back to the board once it is empty.
  void fit(int panelCount);
  // The centre of the cell or slot under the ring.
  rules::Vec3 centre(const BoardGeometry& g, int panelCount) const;

 private:
  void moveOnBoard(Step step, const BoardGeometry& g, int panelCount);
  void moveInPanel(Step step, const BoardGeometry& g, int panelCount);
  // The first slot of the panel row level with the ring's cell, or the nearest one.
  int entrySlot(const BoardGeometry& g, int panelCount) const;

  int mCell = 0;
  int mSlot = -1;
};

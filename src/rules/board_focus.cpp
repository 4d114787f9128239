/*
 * Moves the ring by arithmetic on row-major indexes: mSlot decides whether the board's or the
 * panel's rules apply, and panel steps leave mCell alone, so leaving the panel returns to the same
 * cell. The panel's tile count is passed in at each call, and fit() brings the slot back in range
 * after it shrinks.
 */
#include "rules/board_focus.h"

#include <algorithm>
#include <cmath>

void BoardFocus::move(Step step, const BoardGeometry& g, int panelCount) {
  if (inPanel()) {
    moveInPanel(step, g, panelCount);
  } else {
    moveOnBoard(step, g, panelCount);
  }
}

void BoardFocus::moveOnBoard(Step step, const BoardGeometry& g, int panelCount) {
  const int n = g.order;
  const int row = mCell / n;
  const int column = mCell % n;
  switch (step) {
    case Step::Left: if (column > 0) --mCell; return;
    case Step::Up: if (row > 0) mCell -= n; return;
    case Step::Down: if (row < n - 1) mCell += n; return;
    case Step::Right:
      if (column < n - 1) {
        ++mCell;
      } else if (panelCount > 0) {
        mSlot = entrySlot(g, panelCount);
      }
      return;
  }
}

void BoardFocus::moveInPanel(Step step, const BoardGeometry& g, int panelCount) {
  const int columns = std::max(g.freeColumns(), 1);
  const int column = mSlot % columns;
  switch (step) {
    case Step::Left:
      if (column > 0) {
        --mSlot;
      } else {
        toBoard();
      }
      return;
    // The last row may be short: with 5 tiles in 3 columns, right from slot 4 stays put, as there
    // is no slot 5.
    case Step::Right: if (column < columns - 1 && mSlot + 1 < panelCount) ++mSlot; return;
    case Step::Up: if (mSlot >= columns) mSlot -= columns; return;
    case Step::Down: if (mSlot + columns < panelCount) mSlot += columns; return;
  }
}

int BoardFocus::entrySlot(const BoardGeometry& g, int panelCount) const {
  const int columns = std::max(g.freeColumns(), 1);
  const float y = g.cellCentre(mCell).y;
  int best = 0;
  for (int s = columns; s < panelCount; s += columns) {
    // Compares the first slots of rows only; the strict < keeps the upper row when two are equally
    // near.
    if (std::abs(g.freeSlot(s, panelCount).y - y) < std::abs(g.freeSlot(best, panelCount).y - y)) best = s;
  }
  return best;
}

void BoardFocus::fit(int panelCount) {
  if (!inPanel()) return;
  if (panelCount == 0) {
    toBoard();
  } else {
    mSlot = std::min(mSlot, panelCount - 1);
  }
}

rules::Vec3 BoardFocus::centre(const BoardGeometry& g, int panelCount) const {
  return inPanel() ? g.freeSlot(mSlot, panelCount) : g.cellCentre(mCell);
}

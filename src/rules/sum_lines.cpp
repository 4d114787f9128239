/*
 * Maps the slots of the ring round a board to its lines, and a line's sum to its mark and sprite
 * name.
 */
#include "rules/sum_lines.h"

int lineOfRingSlot(int i, int j, const BoardModel& board) {
  const int n = board.order();
  const int last = n + 1;
  const bool inner = i >= 1 && i <= n && j >= 1 && j <= n;
  if (inner || i < 0 || j < 0 || i > last || j > last) return -1;
  // Corners go before edges, where j - 1 would be -1 at (0, 0). In order 3, slot (0, 2) is column
  // 1.
  if (i == j) return board.mainDiagonalLine();
  if (i + j == last) return board.antiDiagonalLine();
  if (i == 0 || i == last) return board.columnLine(j - 1);
  return board.rowLine(i - 1);
}

SumMark markOf(BoardModel::Sum sum, BoardModel::Sum magic) {
  if (sum < magic) return SumMark::Smaller;
  if (sum > magic) return SumMark::Larger;
  return SumMark::Equal;
}

const char* markSpriteName(SumMark mark) {
  switch (mark) {
    case SumMark::Smaller: return "smaller";
    case SumMark::Larger: return "larger";
    case SumMark::Equal: break;
  }
  return "equal";
}

/*
 * Maps a slot of the ring around the board to the cells it sums, and turns a sum into its mark and
 * text.
 */
#include "board/sum_lines.h"

int magicSum(int order) { return order * (order * order + 1) / 2; }

LineCells lineOfRingSlot(int i, int j, int order) {
  LineCells line;
  const int last = order + 1;
  const bool inner = i >= 1 && i <= order && j >= 1 && j <= order;
  if (inner || i < 0 || j < 0 || i > last || j > last) return line;
  // LineCells holds five cells, so order must not exceed 5.
  line.count = order;
  for (int k = 0; k < order; ++k) {
    // Tested first, since the corner (0, 0) would also pass the anti-diagonal's remainder test.
    if (i == j) {
      line.cells[k] = k * order + k;                 // main diagonal
    } else if ((i + j) % (order + 1) == 0) {
      // For order 3 this gives cells 2, 4 and 6.
      line.cells[k] = (k + 1) * (order - 1);         // anti-diagonal
    } else if (i == 0 || i == last) {
      line.cells[k] = k * order + j - 1;             // column j - 1
    } else {
      line.cells[k] = (i - 1) * order + k;           // row i - 1
    }
  }
  return line;
}

SumMark markOf(int sum, int magic) {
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

// In eye mode a sum of 13 against 15 reads "-2".
std::string indicatorText(int sum, int magic, bool eyeMode) { return std::to_string(eyeMode ? sum - magic : sum); }

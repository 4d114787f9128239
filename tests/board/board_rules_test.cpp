// The board's rules without a scene: the layout, the lines of the sum ring, the marks of the
// indicators, the playability check of level data and the time text of the rate prompt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "rules/board_geometry.h"
#include "rules/board_model.h"
#include "board/game_logic.h"
#include "scenes/play_cards.h"
#include "game/level_puzzle.h"
#include "rules/sum_lines.h"

namespace {

using rules::Vec3;

// Compares x and y only, so a wrong z would pass. The tolerance of 1e-4 absorbs float rounding in
// the layout arithmetic.
void expectAt(Vec3 actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-4);
  EXPECT_NEAR(actual.y, y, 1e-4);
}

// A ring one slot wide surrounds the 3x3 cells, so five blocks must fit the height: 10 / 5 = 2.
// The ring centres then run from -8 to 0 in x and from 4 down to -4 in y, with the first index as
// the row, counted from the top.
TEST(BoardGeometry, WideAreaFitsTheBoardToTheHeight) {
  const BoardGeometry g = BoardGeometry::measure(20, 10, 3);
  EXPECT_FLOAT_EQ(g.blockWidth, 2);
  expectAt(g.centre(), -4, 0);
  expectAt(g.cellCentre(0), -6, 2);
  expectAt(g.cellCentre(5), -2, 0);
  expectAt(g.cellCentre(8), -2, -2);
  expectAt(g.ringCentre(0, 0), -8, 4);
  expectAt(g.ringCentre(0, 4), 0, 4);
  expectAt(g.ringCentre(4, 0), -8, -4);
  expectAt(g.ringCentre(4, 4), 0, -4);
}

// The width is the limit here: six ring columns and four free columns share it, 9 / 10 = 0.9.
// Fitting the height instead would give 16 / 6, about 2.67, and a board wider than the area.
TEST(BoardGeometry, TallAreaFitsTheBoardToTheWidth) {
  const BoardGeometry g = BoardGeometry::measure(9, 16, 4);
  EXPECT_NEAR(g.blockWidth, 0.9f, 1e-5);
  EXPECT_EQ(g.freeColumns(), 4);
}

// Five tiles over four columns wrap after the fourth, so slot 4 starts a second row back at x = 3.
// The two rows lie one block apart at y = 1 and y = -1, centred on zero together.
TEST(BoardGeometry, FreePanelFillsRowsFromTheTopLeft) {
  const BoardGeometry g = BoardGeometry::measure(20, 10, 3);
  ASSERT_EQ(g.freeColumns(), 4);
  const std::vector<std::pair<float, float>> expected{{3, 1}, {5, 1}, {7, 1}, {9, 1}, {3, -1}};
  for (int k = 0; k < 5; ++k) expectAt(g.freeSlot(k, 5), expected[k].first, expected[k].second);
  // One row is centred on y = 0.
  expectAt(g.freeSlot(0, 3), 3, 0);
}

// Tests block edges, not centres: half a block is added to the last ring column and taken from the
// first free slot, and the dividing line must lie between them.
TEST(BoardGeometry, BoardSideNeverReachesTheFreePanel) {
  for (auto [w, h] : {std::pair{20.f, 10.f}, {17.78f, 10.f}, {9.f, 16.f}, {40.f, 10.f}}) {
    for (int n = 3; n <= 5; ++n) {
      const BoardGeometry g = BoardGeometry::measure(w, h, n);
      EXPECT_GE(g.freeColumns(), 3);
      EXPECT_LE(g.ringCentre(0, n + 1).x + g.blockWidth / 2, g.freeSideX() + 1e-4);
      EXPECT_GE(g.freeSlot(0, 1).x - g.blockWidth / 2, g.freeSideX() - 1e-4);
    }
  }
}

// A blank board of order n, to ask which line a ring slot shows.
BoardModel blankBoard(int n) {
  // The lists need n * n entries. Zeros will do, because the ring tests ask for line numbers and
  // never for sums.
  const std::vector<int> blank(static_cast<size_t>(n * n), 0);
  return BoardModel(n, blank, blank);
}

struct RingCase {
  // Row and column in the ring's square, 0 to n + 1; cell row r sits at i = r + 1, so slot (1, 0)
  // belongs to row 0.
  int i, j;
  int line;  // -1: no line
};

TEST(SumLines, RingSlotsShowTheirLines) {
  const BoardModel board = blankBoard(3);
  const RingCase order3[] = {
      {0, 0, board.mainDiagonalLine()}, {4, 4, board.mainDiagonalLine()},  // main diagonal at both ends
      {0, 4, board.antiDiagonalLine()}, {4, 0, board.antiDiagonalLine()},  // anti-diagonal
      {0, 1, board.columnLine(0)},      {4, 3, board.columnLine(2)},       // columns above and below
      {1, 0, board.rowLine(0)},         {3, 4, board.rowLine(2)},          // rows left and right
      {2, 2, -1},                       {1, 3, -1},                        // inner slots
      {5, 0, -1},                       {0, -1, -1},                       // outside the ring
  };
  for (const RingCase& c : order3) EXPECT_EQ(lineOfRingSlot(c.i, c.j, board), c.line) << "slot " << c.i << "," << c.j;
  // Order 5 moves the far corners to index 6, which catches a lookup that has the order-3 corner
  // index 4 fixed in it.
  const BoardModel five = blankBoard(5);
  EXPECT_EQ(lineOfRingSlot(6, 0, five), five.antiDiagonalLine());
  EXPECT_EQ(lineOfRingSlot(0, 6, five), five.antiDiagonalLine());
  EXPECT_EQ(lineOfRingSlot(6, 6, five), five.mainDiagonalLine());
}

// Each of the 2n + 2 lines shows at both of its ends.
TEST(SumLines, EveryLineShowsTwiceRoundTheRing) {
  for (int n = 3; n <= 5; ++n) {
    const BoardModel board = blankBoard(n);
    // One counter per line, indexed by the line number that the lookup returns.
    std::vector<int> shown(static_cast<size_t>(board.lineCount()), 0);
    for (int i = 0; i <= n + 1; ++i) {
      // The loops cover the inner slots too, so a line wrongly reported there raises its count
      // above 2. For n = 3 that is 25 slots, of which the 16 outer ones show 8 lines twice.
      for (int j = 0; j <= n + 1; ++j) {
        if (const int line = lineOfRingSlot(i, j, board); line >= 0) ++shown[static_cast<size_t>(line)];
      }
    }
    EXPECT_EQ(shown, std::vector<int>(static_cast<size_t>(board.lineCount()), 2)) << "order " << n;
  }
}

struct MarkCase {
  BoardModel::Sum sum;
  BoardModel::Sum magic;
  SumMark mark;
};

TEST(SumLines, MarksCompareTheSumWithTheMagicSum) {
  // Typing the first factor as Sum keeps the product of 6,000,000,000 out of int arithmetic, where
  // it would overflow.
  constexpr BoardModel::Sum kPastInt = BoardModel::Sum{3} * 2'000'000'000;
  const MarkCase cases[] = {
      {0, 15, SumMark::Smaller}, {14, 15, SumMark::Smaller},       {15, 15, SumMark::Equal},
      {22, 15, SumMark::Larger}, {kPastInt, 65, SumMark::Larger}, {-kPastInt, 65, SumMark::Smaller},
  };
  for (const MarkCase& c : cases) EXPECT_EQ(markOf(c.sum, c.magic), c.mark) << c.sum;
  EXPECT_STREQ(markSpriteName(SumMark::Smaller), "smaller");
  EXPECT_STREQ(markSpriteName(SumMark::Equal), "equal");
  EXPECT_STREQ(markSpriteName(SumMark::Larger), "larger");
}

struct TimeCase {
  float seconds;
  const char* text;
};

TEST(RatePrompt, TimeTextIsMinutesAndSecondsWithoutPadding) {
  // The fraction is cut, not rounded: 605.7 becomes 605, which is 10 * 60 + 5. Minutes do not roll
  // over into hours, so 3600 gives 60:0.
  const TimeCase cases[] = {{605.7f, "10:5"}, {59, "0:59"}, {3600, "60:0"}, {0.9f, "0:0"}, {601, "10:1"}};
  for (const TimeCase& c : cases) EXPECT_EQ(PlayCards::getTimeStringFromValue(c.seconds), c.text) << c.seconds;
}

}  // namespace

// The board's rules without a scene: the layout, the lines of the sum ring, the marks and texts
// of the indicators, the playability check of level data and the time text of the rate prompt.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/board_geometry.h"
#include "board/game_logic.h"
#include "board/level_check.h"
#include "board/sum_lines.h"

namespace {

using platform::Vec3;

void expectAt(Vec3 actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-4);
  EXPECT_NEAR(actual.y, y, 1e-4);
}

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

TEST(BoardGeometry, TallAreaFitsTheBoardToTheWidth) {
  const BoardGeometry g = BoardGeometry::measure(9, 16, 4);
  EXPECT_NEAR(g.blockWidth, 0.9f, 1e-5);
  EXPECT_EQ(g.freeColumns(), 4);
}

TEST(BoardGeometry, FreePanelFillsRowsFromTheTopLeft) {
  const BoardGeometry g = BoardGeometry::measure(20, 10, 3);
  ASSERT_EQ(g.freeColumns(), 4);
  const std::vector<std::pair<float, float>> expected{{3, 1}, {5, 1}, {7, 1}, {9, 1}, {3, -1}};
  for (int k = 0; k < 5; ++k) expectAt(g.freeSlot(k, 5), expected[k].first, expected[k].second);
  // One row is centred on y = 0.
  expectAt(g.freeSlot(0, 3), 3, 0);
}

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

struct LineCase {
  int i, j;
  std::vector<int> cells;
};

TEST(SumLines, RingSlotsShowTheirLines) {
  const std::vector<LineCase> order3{
      {0, 0, {0, 4, 8}}, {4, 4, {0, 4, 8}},  // main diagonal at both ends
      {0, 4, {2, 4, 6}}, {4, 0, {2, 4, 6}},  // anti-diagonal
      {0, 1, {0, 3, 6}}, {4, 3, {2, 5, 8}},  // columns above and below
      {1, 0, {0, 1, 2}}, {3, 4, {6, 7, 8}},  // rows left and right
  };
  for (const LineCase& c : order3) {
    const LineCells line = lineOfRingSlot(c.i, c.j, 3);
    EXPECT_EQ(std::vector<int>(line.cells.begin(), line.cells.begin() + line.count), c.cells)
        << "slot " << c.i << "," << c.j;
  }
  EXPECT_EQ(lineOfRingSlot(2, 2, 3).count, 0);  // inner slot
  const LineCells anti5 = lineOfRingSlot(6, 0, 5);
  EXPECT_EQ(std::vector<int>(anti5.cells.begin(), anti5.cells.begin() + anti5.count),
            (std::vector<int>{4, 8, 12, 16, 20}));
}

TEST(SumLines, EveryOuterSlotHasALine) {
  for (int n = 3; n <= 5; ++n) {
    int withLine = 0;
    for (int i = 0; i <= n + 1; ++i) {
      for (int j = 0; j <= n + 1; ++j) withLine += lineOfRingSlot(i, j, n).count == n;
    }
    EXPECT_EQ(withLine, 4 * n + 4);
  }
}

TEST(SumLines, MagicSums) {
  EXPECT_EQ(magicSum(3), 15);
  EXPECT_EQ(magicSum(4), 34);
  EXPECT_EQ(magicSum(5), 65);
}

struct IndicatorCase {
  int sum;
  SumMark mark;
  const char* normal;
  const char* eye;
};

TEST(SumLines, IndicatorsShowMarkAndNumber) {
  const IndicatorCase cases[] = {
      {0, SumMark::Smaller, "0", "-15"},
      {14, SumMark::Smaller, "14", "-1"},
      {15, SumMark::Equal, "15", "0"},
      {22, SumMark::Larger, "22", "7"},
  };
  for (const IndicatorCase& c : cases) {
    EXPECT_EQ(markOf(c.sum, 15), c.mark) << c.sum;
    EXPECT_EQ(indicatorText(c.sum, 15, false), c.normal);
    EXPECT_EQ(indicatorText(c.sum, 15, true), c.eye);
  }
  EXPECT_STREQ(markSpriteName(SumMark::Smaller), "smaller");
  EXPECT_STREQ(markSpriteName(SumMark::Equal), "equal");
  EXPECT_STREQ(markSpriteName(SumMark::Larger), "larger");
}

struct TimeCase {
  float seconds;
  const char* text;
};

TEST(RatePrompt, TimeTextIsMinutesAndSecondsWithoutPadding) {
  const TimeCase cases[] = {{605.7f, "10:5"}, {59, "0:59"}, {3600, "60:0"}, {0.9f, "0:0"}, {601, "10:1"}};
  for (const TimeCase& c : cases) EXPECT_EQ(GameLogic::getTimeStringFromValue(c.seconds), c.text) << c.seconds;
}

}  // namespace

// The difficulty solver counts exactly the placements of the free tiles that win.
#include "generator/puzzle_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using generator::measureDifficulty;

// In puzzle a 0 marks a blank and the cells run row by row. arrangements is the expected count,
// and name becomes the test's suffix, so it must be unique and free of spaces.
struct Case {
  std::string name;
  int n;
  std::vector<int> puzzle;
  std::int64_t arrangements;
};

class PuzzleSolverCount : public ::testing::TestWithParam<Case> {};

TEST_P(PuzzleSolverCount, CountsWinningArrangements) {
  const Case& c = GetParam();
  const auto difficulty = measureDifficulty(c.puzzle, c.n);
  EXPECT_EQ(difficulty.arrangements, c.arrangements);
  EXPECT_LE(difficulty.stepsToFirst, difficulty.steps);
  // With no winning placement there is no first one, and stepsToFirst has to stay 0.
  if (c.arrangements == 0) {
    EXPECT_EQ(difficulty.stepsToFirst, 0);
  }
}

const std::vector<int> kBlank9(9, 0);
const std::vector<int> kBlank16(16, 0);

// In cornerFixesTwo the 2 and the 5 force an 8 in the opposite corner, which leaves 2 9 4 7 5 3 6
// 1 8 and 2 7 6 9 5 1 4 3 8. In givensBreakAColumn the first column already holds 9 + 7 = 16, more
// than 15.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, PuzzleSolverCount,
    ::testing::Values(
        Case{"complete", 3, {2, 9, 4, 7, 5, 3, 6, 1, 8}, 1},
        Case{"empty3", 3, kBlank9, 8},  // every order-3 square
        Case{"centreOnly", 3, {0, 0, 0, 0, 5, 0, 0, 0, 0}, 8},
        Case{"cornerFixesTwo", 3, {2, 0, 0, 0, 5, 0, 0, 0, 0}, 2},
        Case{"oneRowLeft", 3, {2, 9, 4, 7, 5, 3, 0, 0, 0}, 1},
        Case{"givensBreakAColumn", 3, {9, 2, 4, 7, 5, 3, 0, 0, 0}, 0},
        Case{"wrongCentre", 3, {0, 0, 0, 0, 4, 0, 0, 0, 0}, 0},
        Case{"empty4", 4, kBlank16, 7040},  // every order-4 square
        Case{"order5TwoRows", 5,
             {2, 19, 22, 12, 10, 11, 13, 18, 17, 6, 21, 16, 1, 7, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
             1}),
    [](const auto& info) { return info.param.name; });

TEST(PuzzleSolver, NoBlanksNeedsNoSearch) {
  const auto difficulty = measureDifficulty({2, 7, 6, 9, 5, 1, 4, 3, 8}, 3);
  // A finished magic square counts as one arrangement although no step was taken.
  EXPECT_EQ(difficulty.arrangements, 1);
  EXPECT_EQ(difficulty.steps, 0);
}

TEST(PuzzleSolver, MoreBlanksTakeMoreSearch) {
  const std::vector<int> square = {16, 3, 2, 13, 5, 10, 11, 8, 9, 6, 7, 12, 4, 15, 14, 1};
  std::vector<int> puzzle = square;
  std::int64_t previous = 0;
  // The blanks grow from the front of the same puzzle, so each round keeps the earlier ones. The
  // original square always remains a solution, hence at least one arrangement.
  for (int blanks : {2, 6, 10, 14}) {
    for (int k = 0; k < blanks; ++k) puzzle[k] = 0;
    const auto difficulty = measureDifficulty(puzzle, 4);
    EXPECT_GE(difficulty.arrangements, 1) << blanks << " blanks";
    EXPECT_GT(difficulty.steps, previous) << blanks << " blanks";
    previous = difficulty.steps;
  }
}

}  // namespace

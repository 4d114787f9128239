// Every shipped level can be played to its end with the solver's steps alone: each step puts a
// free number on an empty cell, the board can still be completed after it, and the last one
// leaves every line at the magic sum. On a level with one completion every step is the
// solution's own number.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rules/solver.h"
#include "shipped_levels.h"
#include "solver_checks.h"

namespace rules_test {
namespace {

class ShippedLevels : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevels, AreSolvedByFollowingTheSteps) {
  const std::vector<ShippedLevel> levels = shippedLevels(GetParam());
  ASSERT_FALSE(levels.empty());
  for (const ShippedLevel& level : levels) {
    SCOPED_TRACE("level " + std::to_string(level.number) + " of order " + std::to_string(level.order));
    SolverBoard board{level.order, level.puzzle};
    const bool unique = countCompletions(board) == Completions::One;
    const int empty = static_cast<int>(std::count(board.cells.begin(), board.cells.end(), 0));
    int steps = 0;
    SolveRule hardest = SolveRule::LastInLine;
    while (const std::optional<SolveStep> step = nextStep(board)) {
      ASSERT_LE(++steps, empty);
      ASSERT_GE(step->cell, 0);
      ASSERT_LT(step->cell, static_cast<int>(board.cells.size()));
      ASSERT_EQ(board.cells[static_cast<std::size_t>(step->cell)], 0) << "step " << steps;
      ASSERT_GE(step->number, 1);
      ASSERT_LE(step->number, static_cast<int>(board.cells.size()));
      ASSERT_EQ(std::count(board.cells.begin(), board.cells.end(), step->number), 0) << "step " << steps;
      if (unique) {
        ASSERT_EQ(step->number, level.solution[static_cast<std::size_t>(step->cell)]) << "step " << steps;
      }
      board.cells[static_cast<std::size_t>(step->cell)] = step->number;
      ASSERT_TRUE(canComplete(board)) << "step " << steps;
      hardest = std::max(hardest, step->rule);
    }
    EXPECT_EQ(steps, empty);
    EXPECT_TRUE(isMagic(board));
    // The grade follows the same path.
    const std::optional<Grade> grade = gradeBoard({level.order, level.puzzle});
    ASSERT_TRUE(grade);
    EXPECT_EQ(grade->steps, steps);
    EXPECT_EQ(grade->hardest, hardest);
    EXPECT_GE(grade->level, 1);
    EXPECT_LE(grade->level, 5);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, ShippedLevels, ::testing::Values(3, 4, 5),
                         [](const auto& info) { return "Order" + std::to_string(info.param); });

}  // namespace
}  // namespace rules_test

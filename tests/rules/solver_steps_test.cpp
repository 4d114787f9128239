// Each rule on small boards that need exactly it: the easier rules decide nothing there, and the
// step named is the one the rule gives, with the line it is read from.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/solver.h"
#include "solver_checks.h"

namespace rules_test {
namespace {

struct StepCase {
  const char* name;
  int order;
  std::vector<int> cells;
  std::vector<int> solution;  // a completion of the board; empty when the step is checked alone
  SolveRule rule;
  int cell;
  int number;
  int line;
  int crossLine;
  int lineNeeds;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Lines of order 3: rows 0-2, columns 3-5, main diagonal 6, anti-diagonal 7; of order 4: rows
// 0-3, columns 4-7, diagonals 8 and 9.
const StepCase kStepCases[] = {
    // Row 1 holds 5 and 3 beside its one empty cell: 15 - 8.
    {"LastInRow", 3, {6, 1, 8, 0, 5, 3, 2, 0, 4}, {6, 1, 8, 7, 5, 3, 2, 9, 4}, SolveRule::LastInLine, 3, 7, 1, -1, 7},
    // Only the main diagonal (2, 5, _) has one empty cell; the board has two completions, and
    // both put 8 there.
    {"LastOnTheDiagonal", 3, {2, 0, 0, 0, 5, 0, 0, 0, 0}, {2, 7, 6, 9, 5, 1, 4, 3, 8}, SolveRule::LastInLine, 8, 8, 6, -1, 8},
    // 1 fits no other cell: every line through another empty cell would need a number taken.
    {"OnlyCellOrder3", 3, {2, 0, 0, 0, 0, 3, 0, 0, 0}, {2, 9, 4, 7, 5, 3, 6, 1, 8}, SolveRule::OnlyCell, 7, 1, 2, -1, 15},
    {"OnlyCellOrder4", 4, {0, 6, 11, 0, 0, 15, 0, 2, 0, 1, 0, 0, 10, 12, 5, 7},
     {8, 6, 11, 9, 3, 15, 14, 2, 13, 1, 4, 16, 10, 12, 5, 7}, SolveRule::OnlyCell, 10, 4, 6, -1, 18},
    // Column 0 (_, 4, 14, _) needs 16 from two cells; with the other lines through cell 0, only
    // 7 fits there.
    {"OnlyNumber", 4, {0, 0, 6, 10, 4, 0, 0, 1, 14, 0, 3, 0, 0, 5, 0, 0},
     {7, 11, 6, 10, 4, 16, 13, 1, 14, 2, 3, 15, 9, 5, 12, 8}, SolveRule::OnlyNumber, 0, 7, 4, -1, 16},
    // Row 1 (14, _, _, 4) needs 16: only 5 + 11 of the free numbers. With 5 on cell 5 the main
    // diagonal (3, _, _, _) would need 26 from two cells without 5 and 11: no pair is left.
    {"ForcedPairOnARow", 4, {3, 0, 0, 0, 14, 0, 0, 4, 7, 0, 0, 9, 10, 1, 0, 0},
     {3, 16, 2, 13, 14, 11, 5, 4, 7, 6, 12, 9, 10, 1, 15, 8}, SolveRule::ForcedPair, 5, 11, 1, 8, 16},
    {"ForcedPairOnAColumn", 4, {0, 2, 0, 0, 6, 13, 4, 11, 0, 0, 1, 10, 0, 0, 0, 0},
     {12, 2, 15, 5, 6, 13, 4, 11, 7, 16, 1, 10, 9, 3, 14, 8}, SolveRule::ForcedPair, 2, 15, 6, 0, 29},
    // Nothing decides: on cell 0 (the first of the cells with the fewest numbers that fit), 8
    // is the number that leads to the one completion.
    {"Search", 4, {0, 3, 0, 0, 0, 6, 12, 0, 0, 11, 0, 2, 0, 14, 0, 15},
     {8, 3, 13, 10, 9, 6, 12, 7, 16, 11, 5, 2, 1, 14, 4, 15}, SolveRule::Search, 0, 8, -1, -1, 0},
    // An empty board: every number fits every cell; the first completion the search finds has
    // 2 on cell 0 (1 is on no corner of a square of order 3).
    {"SearchOnAnEmptyBoard", 3, {0, 0, 0, 0, 0, 0, 0, 0, 0}, {}, SolveRule::Search, 0, 2, -1, -1, 0},
};

class Steps : public ::testing::TestWithParam<StepCase> {};

TEST_P(Steps, NameTheRuleAndTheStepItDecides) {
  const StepCase& c = GetParam();
  const std::optional<SolveStep> step = nextStep({c.order, c.cells});
  ASSERT_TRUE(step);
  EXPECT_EQ(step->rule, c.rule);
  EXPECT_EQ(step->cell, c.cell);
  EXPECT_EQ(step->number, c.number);
  EXPECT_EQ(step->line, c.line);
  EXPECT_EQ(step->crossLine, c.crossLine);
  EXPECT_EQ(step->lineNeeds, c.lineNeeds);
}

TEST_P(Steps, LeadToACompletion) {
  const StepCase& c = GetParam();
  const std::optional<SolveStep> step = nextStep({c.order, c.cells});
  ASSERT_TRUE(step);
  if (!c.solution.empty()) {
    ASSERT_TRUE(isMagic({c.order, c.solution}));
    ASSERT_TRUE(keepsTheGivens({c.order, c.cells}, {c.order, c.solution}));
    EXPECT_EQ(step->number, c.solution[static_cast<std::size_t>(step->cell)]);
  }
  SolverBoard after{c.order, c.cells};
  after.cells[static_cast<std::size_t>(step->cell)] = step->number;
  EXPECT_TRUE(canComplete(after));
}

// The line a step is read from runs through its cell, and the crossing line of a forced pair
// crosses it there.
TEST_P(Steps, ReadFromLinesThroughTheCell) {
  const StepCase& c = GetParam();
  const std::optional<SolveStep> step = nextStep({c.order, c.cells});
  ASSERT_TRUE(step);
  for (int line : {step->line, step->crossLine}) {
    if (line >= 0) {
      EXPECT_TRUE(lineRunsThrough(c.order, line, step->cell)) << "line " << line;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rules, Steps, ::testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoStepCase {
  const char* name;
  SolverBoard board;
};

void PrintTo(const NoStepCase& c, std::ostream* os) { *os << c.name; }

class NoStep : public ::testing::TestWithParam<NoStepCase> {};

TEST_P(NoStep, IsGivenForABoardWithNothingLeftToDecide) { EXPECT_FALSE(nextStep(GetParam().board)); }

INSTANTIATE_TEST_SUITE_P(
    Boards, NoStep,
    ::testing::Values(NoStepCase{"Solved", {3, {2, 7, 6, 9, 5, 1, 4, 3, 8}}},
                      NoStepCase{"FullOffTheSum", {3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}},
                      NoStepCase{"RowPastTheSum", {3, {9, 8, 0, 0, 0, 0, 0, 0, 0}}},
                      // 4 on an edge: no square of order 3 has an even number there.
                      NoStepCase{"DeadEndEveryLineReachable", {3, {0, 4, 0, 7, 0, 0, 0, 0, 0}}},
                      NoStepCase{"FullColumnOffTheSum", {3, {2, 7, 6, 9, 5, 1, 4, 8, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rules_test

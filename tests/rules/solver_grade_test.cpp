// Grades of boards whose difficulty is known: the hardest rule of the easiest path and its
// steps, read against the table in rules/solver.h.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/solver.h"

namespace rules_test {
namespace {

struct GradeCase {
  const char* name;
  SolverBoard board;
  int level;
  SolveRule hardest;
  int steps;
};

void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.name; }

const GradeCase kGradeCases[] = {
    {"Solved", {3, {2, 7, 6, 9, 5, 1, 4, 3, 8}}, 1, SolveRule::LastInLine, 0},
    {"OneEmptyCell", {3, {2, 7, 6, 9, 0, 1, 4, 3, 8}}, 1, SolveRule::LastInLine, 1},
    // Each number closes a line in turn.
    {"FiveLastCells", {3, {2, 7, 0, 9, 0, 0, 4, 0, 0}}, 1, SolveRule::LastInLine, 5},
    {"TenLastCells",
     {5, {11, 25, 0, 1, 0, 0, 0, 2, 0, 0, 21, 0, 15, 9, 8, 0, 19, 7, 0, 13, 5, 6, 23, 17, 0}},
     2, SolveRule::LastInLine, 10},
    {"OnlyCellOnAFewCells", {3, {4, 9, 2, 0, 0, 0, 0, 0, 0}}, 2, SolveRule::OnlyCell, 6},
    {"OnlyNumberOnAFewCells", {4, {0, 0, 6, 10, 4, 0, 0, 1, 14, 0, 3, 0, 0, 5, 0, 0}}, 2, SolveRule::OnlyNumber, 9},
    {"OnlyCellOnManyCells",
     {5, {18, 0, 0, 25, 0, 4, 0, 15, 0, 21, 9, 23, 0, 8, 3, 0, 0, 17, 0, 0, 10, 0, 0, 19, 11}},
     3, SolveRule::OnlyCell, 12},
    {"ForcedPair", {4, {3, 0, 0, 0, 14, 0, 0, 4, 7, 0, 0, 9, 10, 1, 0, 0}}, 3, SolveRule::ForcedPair, 9},
    {"SearchOnAFewCells", {4, {0, 3, 0, 0, 0, 6, 12, 0, 0, 11, 0, 2, 0, 14, 0, 15}}, 4, SolveRule::Search, 9},
    {"SearchOnManyCells",
     {5, {0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 16, 22, 1, 0, 14, 0, 0, 0, 0, 0, 0, 0, 10, 6, 0}},
     5, SolveRule::Search, 18},
    // Two completions: no rule decides between them, so the path tries.
    {"TwoCompletions", {3, {2, 0, 0, 0, 5, 0, 0, 0, 8}}, 4, SolveRule::Search, 6},
};

class Grades : public ::testing::TestWithParam<GradeCase> {};

TEST_P(Grades, FollowTheHardestRuleAndTheSteps) {
  const GradeCase& c = GetParam();
  const std::optional<Grade> grade = gradeBoard(c.board);
  ASSERT_TRUE(grade);
  EXPECT_EQ(grade->level, c.level);
  EXPECT_EQ(grade->hardest, c.hardest);
  EXPECT_EQ(grade->steps, c.steps);
}

INSTANTIATE_TEST_SUITE_P(Boards, Grades, ::testing::ValuesIn(kGradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Grades, AreNotGivenToABoardThatCannotBeCompleted) {
  EXPECT_FALSE(gradeBoard({3, {0, 4, 0, 7, 0, 0, 0, 0, 0}}));
  EXPECT_FALSE(gradeBoard({3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}));
}

}  // namespace
}  // namespace rules_test

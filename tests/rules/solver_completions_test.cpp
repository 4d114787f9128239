// Completions counted up to two, whether a board can still be completed, and which lines can
// no longer reach the sum, on boards with none, one and several completions and on dead ends.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "rules/board_model.h"
#include "rules/solver.h"
#include "solver_checks.h"

namespace rules_test {
namespace {

const std::vector<int> kLoShu{2, 7, 6, 9, 5, 1, 4, 3, 8};

struct CountCase {
  const char* name;
  SolverBoard board;
  Completions count;
  std::vector<int> unreachable;  // lines
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

const CountCase kCountCases[] = {
    {"Solved", {3, kLoShu}, Completions::One, {}},
    {"OneEmptyCell", {3, {2, 7, 6, 9, 0, 1, 4, 3, 8}}, Completions::One, {}},
    {"ShippedLevelOrder5", {5, {11, 25, 0, 1, 0, 0, 0, 2, 0, 0, 21, 0, 15, 9, 8, 0, 19, 7, 0, 13, 5, 6, 23, 17, 0}},
     Completions::One, {}},
    {"EmptyOrder3", {3, std::vector<int>(9, 0)}, Completions::Many, {}},
    {"EmptyOrder1", {1, {0}}, Completions::One, {}},
    // The full board is judged by its sums alone: 1 to 9 in order has only its middle row and
    // middle column and both diagonals at 15.
    {"FullOffTheSum", {3, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Completions::None, {0, 2, 3, 5}},
    // Row 0 holds 17 already; column 0 and the main diagonal can still make 15 with 9.
    {"RowPastTheSum", {3, {9, 8, 0, 0, 0, 0, 0, 0, 0}}, Completions::None, {0}},
    // Row 2 (6, 1, _) needs 8, which row 1 already holds.
    {"LastNumberOnTheBoard", {3, {0, 0, 0, 0, 0, 8, 6, 1, 0}}, Completions::None, {2}},
    // Each line on its own can still make 15, but no square of order 3 has an even number on
    // an edge.
    {"EveryLineReachableButNoSquare", {3, {0, 4, 0, 7, 0, 0, 0, 0, 0}}, Completions::None, {}},
    {"EveryLineReachableOrder4", {4, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12, 3, 0, 0, 0, 9}}, Completions::None, {}},
};

class Counts : public ::testing::TestWithParam<CountCase> {};

TEST_P(Counts, StopAtTwo) { EXPECT_EQ(countCompletions(GetParam().board), GetParam().count); }

TEST_P(Counts, CanCompleteWhenThereIsOne) {
  EXPECT_EQ(canComplete(GetParam().board), GetParam().count != Completions::None);
}

TEST_P(Counts, NameTheLinesThatCannotReachTheSum) {
  EXPECT_EQ(unreachableLines(GetParam().board), GetParam().unreachable);
}

INSTANTIATE_TEST_SUITE_P(Boards, Counts, ::testing::ValuesIn(kCountCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Boards built to have exactly two completions: both listed ones are magic squares that keep
// the board's numbers, so a count of one would be wrong.
struct TwoCase {
  const char* name;
  SolverBoard board;
  std::vector<int> first;
  std::vector<int> second;
};

void PrintTo(const TwoCase& c, std::ostream* os) { *os << c.name; }

class TwoCompletions : public ::testing::TestWithParam<TwoCase> {};

TEST_P(TwoCompletions, CountAsMany) {
  const TwoCase& c = GetParam();
  for (const std::vector<int>& full : {c.first, c.second}) {
    ASSERT_TRUE(isMagic({c.board.order, full}));
    ASSERT_TRUE(keepsTheGivens(c.board, {c.board.order, full}));
  }
  ASSERT_NE(c.first, c.second);
  EXPECT_EQ(countCompletions(c.board), Completions::Many);
  EXPECT_TRUE(canComplete(c.board));
}

// Following the steps ends on one of the two.
TEST_P(TwoCompletions, StepsEndOnOneOfThem) {
  const TwoCase& c = GetParam();
  SolverBoard board = c.board;
  while (const std::optional<SolveStep> step = nextStep(board)) {
    board.cells[static_cast<std::size_t>(step->cell)] = step->number;
  }
  EXPECT_TRUE(board.cells == c.first || board.cells == c.second);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, TwoCompletions,
    ::testing::Values(
        // The two squares of order 3 with 2, 5, 8 on the main diagonal: one the other's mirror.
        TwoCase{"MirroredOrder3", {3, {2, 0, 0, 0, 5, 0, 0, 0, 8}}, kLoShu, {2, 9, 4, 7, 5, 3, 6, 1, 8}},
        // 2 and 7 change places in row 0 and 10 and 15 in row 3; every other line keeps its sum.
        TwoCase{"SwappedPairsOrder4",
                {4, {12, 0, 0, 0, 16, 3, 6, 9, 0, 14, 11, 0, 1, 0, 0, 8}},
                {12, 2, 7, 13, 16, 3, 6, 9, 5, 14, 11, 4, 1, 15, 10, 8},
                {12, 7, 2, 13, 16, 3, 6, 9, 5, 14, 11, 4, 1, 10, 15, 8}},
        TwoCase{"TwoCellsOfTwoColumnsOrder5",
                {5, {0, 18, 8, 0, 21, 24, 9, 0, 10, 0, 3, 13, 22, 23, 4, 25, 11, 0, 7, 0, 0, 14, 16, 0, 15}},
                {12, 18, 8, 6, 21, 24, 9, 2, 10, 20, 3, 13, 22, 23, 4, 25, 11, 17, 7, 5, 1, 14, 16, 19, 15},
                {12, 18, 8, 6, 21, 24, 9, 17, 10, 5, 3, 13, 22, 23, 4, 25, 11, 2, 7, 20, 1, 14, 16, 19, 15}}),
    [](const auto& info) { return std::string(info.param.name); });

// A board the solver cannot read has no completion and no step, and no line of it is named.
struct MalformedCase {
  const char* name;
  SolverBoard board;
};

void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(Malformed, HasNoCompletionStepOrGrade) {
  const SolverBoard& board = GetParam().board;
  EXPECT_EQ(countCompletions(board), Completions::None);
  EXPECT_FALSE(canComplete(board));
  EXPECT_FALSE(nextStep(board));
  EXPECT_FALSE(gradeBoard(board));
  EXPECT_TRUE(unreachableLines(board).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Boards, Malformed,
    ::testing::Values(MalformedCase{"OrderZero", {0, {}}}, MalformedCase{"OrderSix", {6, std::vector<int>(36, 0)}},
                      MalformedCase{"NegativeOrder", {-3, {}}},
                      MalformedCase{"TooFewCells", {3, {2, 7, 6, 9, 5, 1, 4, 3}}},
                      MalformedCase{"NumberTwice", {3, {2, 2, 0, 0, 0, 0, 0, 0, 0}}},
                      MalformedCase{"NumberPastTheSquare", {3, {10, 0, 0, 0, 0, 0, 0, 0, 0}}},
                      MalformedCase{"NegativeNumber", {3, {-1, 0, 0, 0, 0, 0, 0, 0, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The solver reads a board model as the player sees it: the given and placed numbers.
TEST(SolverBoardOf, TakesTheNumbersOnTheBoard) {
  BoardModel model(3, std::vector<int>{2, 0, 6, 9, 0, 1, 0, 3, 0}, kLoShu);
  ASSERT_EQ(model.drop(0, DropTarget::cell(4)), DropOutcome::Placed);  // tile 0 carries 7
  const SolverBoard board = SolverBoard::of(model);
  EXPECT_EQ(board.order, 3);
  EXPECT_EQ(board.cells, (std::vector<int>{2, 0, 6, 9, 7, 1, 0, 3, 0}));
  // 7 in the centre leaves column 1 needing 5, which is free, but row 1 (9, 7, 1) past the sum,
  // and row 0 and both diagonals needing a number on the board (7, 6 and 2).
  EXPECT_EQ(countCompletions(board), Completions::None);
  EXPECT_EQ(unreachableLines(board), (std::vector<int>{0, 1, 6, 7}));
}

}  // namespace
}  // namespace rules_test

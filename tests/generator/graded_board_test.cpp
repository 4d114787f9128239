// New boards of a chosen grade: each is a puzzle the solver grades as asked, with a code, and a
// seed names one board; order 3 really lacks the grades it is said to lack.
#include "generator/graded_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "generator/level_pack_builder.h"
#include "generator/magic_square_generator.h"
#include "rules/board_code.h"
#include "rules/solver.h"

namespace {

// Asks for boards by order, grade and seed, then grades their givens again with the solver, so the
// generator's own word is not relied on. The reachability test and the board maker must agree: a
// grade one refuses, the other must not build. For order 3 that list of grades is itself proved by
// trying every set of blanks.
int gradeOf(const Puzzle& puzzle) { return gradeBoard(SolverBoard{puzzle.order, puzzle.givens}).value().level; }

TEST(NewBoard, EveryReachableGradeOfEveryOrderIsGradedSoAndHasACode) {
  for (int order = 3; order <= 5; ++order) {
    for (int grade = 1; grade <= 5; ++grade) {
      if (!generator::gradeReachable(order, grade)) continue;
      for (std::uint64_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE("order " + std::to_string(order) + " grade " + std::to_string(grade) + " seed " +
                     std::to_string(seed));
        const auto board = generator::newBoard(order, grade, seed);
        ASSERT_TRUE(board);
        EXPECT_FALSE(puzzleFault(board->order, board->givens, board->solution));
        EXPECT_EQ(gradeOf(*board), grade);
        const auto code = encodeBoardCode(*board);
        ASSERT_TRUE(code);
        // Decoding must give back the same identity, so the code carries the whole puzzle.
        // std::get throws if decoding returned its other alternative.
        EXPECT_EQ(std::get<Puzzle>(decodeBoardCode(*code)).identity, board->identity);
      }
    }
  }
}

TEST(NewBoard, ASeedNamesOneBoardAndSeedsDiffer) {
  std::set<std::string> identities;
  for (std::uint64_t seed = 0; seed < 8; ++seed) {
    const auto board = generator::newBoard(5, 3, seed);
    ASSERT_TRUE(board);
    // Building again from the same arguments shows that the result depends on no state left by the
    // earlier call.
    EXPECT_EQ(generator::newBoard(5, 3, seed)->identity, board->identity);
    identities.insert(board->identity);
  }
  EXPECT_EQ(identities.size(), 8u);
}

TEST(NewBoard, GradeFiveKeepsGivenNumbers) {
  for (int order = 4; order <= 5; ++order) {
    const auto board = generator::newBoard(order, 5, 1);
    ASSERT_TRUE(board);
    EXPECT_GT(std::count_if(board->givens.begin(), board->givens.end(), [](int v) { return v != 0; }), 0) << order;
  }
}

TEST(NewBoard, AnUnreachableGradeGivesNothing) {
  // Order 3 lacks grades 3 and 5; the other pairs step just outside the grades 1 to 5 or the
  // orders 3 to 5.
  const std::pair<int, int> unreachable[] = {{3, 3}, {3, 5}, {4, 0}, {4, 6}, {2, 1}, {6, 1}};
  for (const auto& [order, grade] : unreachable) {
    EXPECT_FALSE(generator::gradeReachable(order, grade)) << order << " " << grade;
    EXPECT_FALSE(generator::newBoard(order, grade, 7)) << order << " " << grade;
  }
}

// Every blanking of every order-3 square: the grades gradeReachable names, no others.
TEST(NewBoard, Order3BoardsGradeOneTwoOrFourOnly) {
  std::set<int> grades;
  for (const generator::Square& square : generator::parseSquares(MagicSquareGenerator::getMagicSquare3())) {
    // Bit k of the mask blanks cell k: mask 5, binary 101, clears cells 0 and 2. Mask 0 is left
    // out because it blanks nothing, and 511 empties the board.
    for (int blanks = 1; blanks < 512; ++blanks) {
      std::vector<int> cells = square;
      for (int k = 0; k < 9; ++k) {
        if ((blanks >> k) & 1) cells[static_cast<std::size_t>(k)] = 0;
      }
      grades.insert(gradeBoard(SolverBoard{3, cells}).value().level);
    }
  }
  EXPECT_EQ(grades, (std::set<int>{1, 2, 4}));
  for (int grade = 1; grade <= 5; ++grade) EXPECT_EQ(generator::gradeReachable(3, grade), grades.count(grade) == 1);
}

}  // namespace

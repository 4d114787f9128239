// The square lists themselves: lengths, order, checkpoints and validity of every record.
#include "generator/magic_square_generator.h"

#include <gtest/gtest.h>

#include <set>

#include "generator/square_symmetry.h"
#include "generator/seeded_random_source.h"
#include "generator/scripted_sources.h"
#include "generator/square_list.h"

namespace {

using square_list::isMagic;
using square_list::numbers;
using square_list::records;
using square_list::squareFromText;

TEST(MagicSquare3, ListsTheEightSquaresInLoopOrder) {
  const std::string list = MagicSquareGenerator::getMagicSquare3();
  // 8 records of 18 characters: nine digits, eight commas and a semicolon.
  ASSERT_EQ(list.size(), 144u);
  // Ascending by the top left corner, then by the top right one, which are the two cells the loops
  // run over: 2 with 4, 2 with 6, 4 with 2, 4 with 8.
  const char* expected[] = {"2 9 4 7 5 3 6 1 8", "2 7 6 9 5 1 4 3 8", "4 9 2 3 5 7 8 1 6",
                            "4 3 8 9 5 1 2 7 6", "6 7 2 1 5 9 8 3 4", "6 1 8 7 5 3 2 9 4",
                            "8 3 4 1 5 9 6 7 2", "8 1 6 3 5 7 4 9 2"};
  const auto recs = records(list);
  // Fatal on a wrong count, because the loop below indexes expected by the record number.
  ASSERT_EQ(recs.size(), 8u);
  for (size_t i = 0; i < recs.size(); ++i) {
    EXPECT_EQ(recs[i].size(), 18u);
    EXPECT_EQ(numbers(recs[i]), squareFromText(expected[i])) << "square " << i + 1;
    EXPECT_TRUE(isMagic(numbers(recs[i]), 3));
  }
  // A second call must give the same text, so nothing may carry over from the first.
  EXPECT_EQ(MagicSquareGenerator::getMagicSquare3(), list);
}

TEST(MagicSquare4, ListsAll7040SquaresWithTheCheckpoints) {
  const std::string list = MagicSquareGenerator::getMagicSquare4();
  // A record has nine one-digit and seven two-digit numbers, 23 digits in all, plus 15 commas and
  // a semicolon: 39 characters.
  ASSERT_EQ(list.size(), 7040u * 39u);
  const auto recs = records(list);
  ASSERT_EQ(recs.size(), 7040u);
  // Positions count from 1. The last square is the first with each number x replaced by 17 - x.
  const std::pair<size_t, const char*> checkpoints[] = {
      {1, "1 14 15 4 10 11 8 5 7 6 9 12 16 3 2 13"},
      {2, "1 14 15 4 7 12 9 6 10 5 8 11 16 3 2 13"},
      {3, "1 14 15 4 12 9 6 7 5 8 11 10 16 3 2 13"},
      {100, "1 12 13 8 16 9 4 5 2 7 14 11 15 6 3 10"},
      {1000, "3 7 14 10 16 12 5 1 9 13 4 8 6 2 11 15"},
      {7040, "16 3 2 13 7 6 9 12 10 11 8 5 1 14 15 4"}};
  for (const auto& [position, square] : checkpoints) {
    EXPECT_EQ(numbers(recs[position - 1]), squareFromText(square)) << "position " << position;
  }
  std::set<std::string> distinct;
  std::set<generator::Square> classes;
  for (const std::string& rec : recs) {
    ASSERT_EQ(rec.size(), 39u);
    ASSERT_TRUE(isMagic(numbers(rec), 4)) << rec;
    distinct.insert(rec);
    classes.insert(generator::canonicalForm(numbers(rec), 4));
  }
  // With 7040 different records and 7040 / 8 = 880 classes, no square is repeated or lacks one of
  // its turned or mirrored forms.
  EXPECT_EQ(distinct.size(), 7040u);
  EXPECT_EQ(classes.size(), 880u);  // each essentially different square in its 8 orientations
  EXPECT_EQ(MagicSquareGenerator::getMagicSquare4(), list);
}

TEST(MagicSquare5, LowestDrawsGiveTheListedSquareAfter120Draws) {
  testing_sources::LowestSource lowest;
  testing_sources::SourceGuard guard(lowest);
  const std::string square = MagicSquareGenerator::getSingleSquare5();
  EXPECT_EQ(lowest.draws, 120);
  EXPECT_EQ(numbers(square), squareFromText("2 19 22 12 10 11 13 18 17 6 21 16 1 7 20 "
                                            "8 14 15 24 4 23 3 9 5 25"));
  // 9 one-digit and 16 two-digit numbers give 41 digits; 24 commas and a semicolon make 66.
  EXPECT_EQ(square.size(), 66u);
}

// Traced through the reference search: the centre starts at 24, the second cell skips to 25, and
// the third finds 24 and 25 both taken, after three draws. With the centre at 25 the second cell
// starts at 24 and the third fails again, two draws later. The centre then passes 25 and the
// result is empty.
TEST(MagicSquare5, HighestDrawsRunOutAfterFiveDraws) {
  testing_sources::HighestSource highest;
  testing_sources::SourceGuard guard(highest);
  EXPECT_EQ(MagicSquareGenerator::getSingleSquare5(), "");
  EXPECT_EQ(highest.draws, 5);
}

TEST(MagicSquare5, ListKeepsRepeatedSquares) {
  testing_sources::LowestSource lowest;
  testing_sources::SourceGuard guard(lowest);
  const std::string list = MagicSquareGenerator::getMagicSquare5();
  ASSERT_EQ(list.size(), 500u * 66u);
  const auto recs = records(list);
  // Identical draws make 500 identical squares, which the set reduces to one while the list keeps
  // them all.
  EXPECT_EQ(std::set<std::string>(recs.begin(), recs.end()).size(), 1u);
  EXPECT_EQ(lowest.draws, 500 * 120);
}

TEST(MagicSquare5, RandomListsHoldOnlyMagicRecords) {
  generator::SeededRandomSource seeded(2024);
  testing_sources::SourceGuard guard(seeded);
  const std::string list = MagicSquareGenerator::getMagicSquare5();
  const auto recs = records(list);
  // A search that runs out adds nothing to the list, so fewer than 500 records are allowed. The
  // check for more than zero keeps the loop below from passing without testing a record.
  ASSERT_LE(recs.size(), 500u);
  ASSERT_GT(recs.size(), 0u);
  EXPECT_EQ(list.size(), recs.size() * 66u);
  for (const std::string& rec : recs) {
    ASSERT_EQ(rec.size(), 66u);
    ASSERT_TRUE(isMagic(numbers(rec), 5)) << rec;
  }
}

}  // namespace

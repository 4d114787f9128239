// The committed level packs in assets/levels: every seed is a fair puzzle in the compact level
// file form, the squares differ, and the blanks rise through each pack.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/level.h"
#include "generator/magic_square_generator.h"
#include "generator/square_list.h"
#include "generator/square_symmetry.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

namespace {

using square_list::Square;

// Checks the level files on disk twice over: once with a strict reader written here, which knows
// the exact layout, and once through the game's own Level reader. Each test runs once per pack,
// with the pack's order and level count as its parameters. Levels are read in rising number,
// because the growth in blanks and the search for repeated squares depend on what came before.
struct Pack {
  std::string name;
  int order;
  size_t levels;
  bool classesDiffer;  // no two squares are rotations or reflections of each other
  friend std::ostream& operator<<(std::ostream& os, const Pack& p) { return os << p.name; }
};

struct Seed {
  Square solution, puzzle, current;
  std::string unlocked, solutionUnlocked;
};

std::string packFolder(const std::string& name) {
  return std::string(VELMORA_SOURCE_DIR) + "/assets/levels/" + name;
}

Square numberList(const std::string& text) {
  Square out;
  for (const std::string& piece : platform::text::split(text, ',')) {
    // Text that is not a number becomes -1, which no board holds, so a damaged entry fails the
    // later comparisons and is not dropped unseen.
    out.push_back(platform::text::parseInt(piece).value_or(-1));
  }
  return out;
}

// Reads a seed that must be exactly the five entries in the written order.
Seed readSeed(const std::string& text) {
  const char* keys[] = {"SOLUTION", "PUZZLE", "CURRENT", "UNLOCKED", "SLTUNLOCKED"};
  std::vector<std::string> values;
  auto entries = platform::text::split(text, ';');
  // Each of the five entries ends in a semicolon, so splitting gives a sixth, empty piece.
  // Anything after the last semicolon, even a line break, fails here.
  EXPECT_EQ(entries.size(), 6u) << text;
  EXPECT_EQ(entries.back(), "") << text;
  for (size_t i = 0; i < 5 && i < entries.size(); ++i) {
    const auto parts = platform::text::split(entries[i], '=');
    EXPECT_EQ(parts.size(), 2u) << entries[i];
    EXPECT_EQ(parts[0], keys[i]);
    values.push_back(parts.size() == 2 ? parts[1] : "");
  }
  // Pads a short file with empty values, so the indexing below stays in range and the test goes on
  // to report the mismatch.
  values.resize(5);
  return {numberList(values[0]), numberList(values[1]), numberList(values[2]), values[3],
          values[4]};
}

int blanks(const Square& puzzle) { return static_cast<int>(std::count(puzzle.begin(), puzzle.end(), 0)); }

class ShippedPack : public ::testing::TestWithParam<Pack> {};

TEST_P(ShippedPack, IndexListsTheLevelsInOrder) {
  const Pack& pack = GetParam();
  const auto index = platform::readTextFile(packFolder(pack.name) + "/index.txt", 64 * platform::kKiB);
  ASSERT_TRUE(index);
  std::string expected;
  // The last name also ends in a line break, and the whole text is compared, so an extra or
  // missing line fails.
  for (size_t i = 1; i <= pack.levels; ++i) expected += "level_" + std::to_string(i) + ".txt\n";
  EXPECT_EQ(*index, expected);
}

TEST_P(ShippedPack, EverySeedIsAFairPuzzleOfADifferentSquare) {
  const Pack& pack = GetParam();
  std::set<Square> squares, classes;
  int previousBlanks = 0;
  for (size_t i = 1; i <= pack.levels; ++i) {
    SCOPED_TRACE(pack.name + " level " + std::to_string(i));
    const auto text = platform::readTextFile(packFolder(pack.name) + "/level_" + std::to_string(i) + ".txt", Level::kMaxFileBytes);
    ASSERT_TRUE(text);
    const Seed seed = readSeed(*text);
    ASSERT_TRUE(square_list::isMagic(seed.solution, pack.order));
    ASSERT_EQ(seed.puzzle.size(), seed.solution.size());
    for (size_t k = 0; k < seed.puzzle.size(); ++k) {
      // Zero marks a blank; any other number must be the one the solution has in that cell.
      EXPECT_TRUE(seed.puzzle[k] == 0 || seed.puzzle[k] == seed.solution[k]) << "cell " << k;
    }
    EXPECT_EQ(seed.current, seed.puzzle);
    // Only the first level starts open.
    EXPECT_EQ(seed.unlocked, i == 1 ? "1" : "0");
    EXPECT_EQ(seed.solutionUnlocked, "0");
    EXPECT_TRUE(squares.insert(seed.solution).second) << "repeats an earlier square";
    if (pack.classesDiffer) {
      // All rotations and reflections of a square share one canonical form, so a turned copy fails
      // here though it passed the plain comparison above. The order-3 pack skips this, as its
      // eight squares are all forms of one.
      EXPECT_TRUE(classes.insert(generator::canonicalForm(seed.solution, pack.order)).second)
          << "repeats an earlier square up to rotation or reflection";
    }
    // The count may stay level but not fall, and the first level needs at least one blank.
    EXPECT_GE(blanks(seed.puzzle), std::max(previousBlanks, 1));
    previousBlanks = blanks(seed.puzzle);
  }
  // Integer division sets the bar: the last level needs more than 3, 5 or 8 blanks for orders 3, 4
  // and 5.
  EXPECT_GT(previousBlanks, pack.order * pack.order / 3) << "the last level is still easy";
}

// The game reads what the builder wrote: every seed through the Level reader gives a full board of
// entries and writes back to the very same bytes.
TEST_P(ShippedPack, TheGameReadsEverySeedAsWritten) {
  const Pack& pack = GetParam();
  const size_t cells = static_cast<size_t>(pack.order * pack.order);
  for (size_t i = 1; i <= pack.levels; ++i) {
    const std::string path = packFolder(pack.name) + "/level_" + std::to_string(i) + ".txt";
    SCOPED_TRACE(path);
    std::optional<Level> lv = Level::getLevelFromFile(path);
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->mName, std::to_string(i));
    EXPECT_EQ(lv->mNumbers.size(), cells);
    EXPECT_EQ(lv->mSLTNumbers.size(), cells);
    // If the second read fails, the empty fallback cannot match a written level, so the test still
    // fails.
    EXPECT_EQ(lv->toFileString(), platform::readTextFile(path, Level::kMaxFileBytes).value_or(""));
  }
}

INSTANTIATE_TEST_SUITE_P(Packs, ShippedPack,
                         ::testing::Values(Pack{"ms3", 3, 8, false}, Pack{"ms4", 4, 200, true},
                                           Pack{"ms5", 5, 200, true}),
                         [](const auto& info) { return info.param.name; });

TEST(ShippedPacks, Order3UsesTheEightSquaresInListOrder) {
  const auto records = square_list::records(MagicSquareGenerator::getMagicSquare3());
  for (size_t i = 0; i < records.size(); ++i) {
    const auto text = platform::readTextFile(packFolder("ms3") + "/level_" + std::to_string(i + 1) + ".txt", Level::kMaxFileBytes);
    ASSERT_TRUE(text);
    // Record i belongs to level i + 1, since levels count from one.
    EXPECT_EQ(readSeed(*text).solution, square_list::numbers(records[i]));
  }
}

}  // namespace

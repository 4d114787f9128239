// Completing and unlocking levels: the record in the catalogue and its file change together.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_fixture.h"

namespace {

// A seed laid out over lines, so a rewrite (always compact) shows in the file. CURRENT differs
// from PUZZLE, so completing shows too.
std::string spreadSeed(const char* unlocked, const char* sltUnlocked) {
  // The text starts with "SOLUTION = ", spaces included; a compact rewrite starts with
  // "SOLUTION=", and the unknown-levels test tells the two apart by that.
  return std::string("SOLUTION = 2,7,6,9,5,1,4,3,8 ;\nPUZZLE = 2,0,6,0,5,0,4,0,8 ;\nCURRENT = 2,7,6,0,5,0,4,0,8 ;\n") +
         "UNLOCKED = " + unlocked + " ;\nSLTUNLOCKED = " + sltUnlocked + " ;\n";
}

using MarkingOperation = void (*)(Level*, int);

// One operation on one seeded level: the marks before it, the marks expected after it, and what
// happens to the file.
struct MarkCase {
  const char* unlocked;
  const char* sltUnlocked;
  MarkingOperation operation;
  const char* toUnlocked;
  const char* toSltUnlocked;
  // CURRENT starts with a 7 in its second cell where PUZZLE has 0, so false means the player's
  // entries are still there.
  bool currentBecomesPuzzle;
  // True expects the file to equal the record's own toFileString(), false expects the seed byte
  // for byte, so even a rewrite with equal values would show.
  bool written;
};

// Level n of the pack holds case n - 1. The solved ones come last: a start opens a locked level
// that follows a solved one.
const MarkCase kMarkCases[] = {
    {"1", "0", Level::completeLevel, "2", "1", true, true},
    {"0", "0", Level::completeLevel, "0", "1", true, true},
    {"0", "0", Level::unlockLevel, "1", "0", false, true},
    {"1", "0", Level::unlockLevel, "1", "0", false, false},
    {"0", "0", Level::unlockLevelSolution, "0", "1", false, true},
    {"0", "1", Level::unlockLevelSolution, "0", "1", false, false},
    {"2", "1", Level::completeLevel, "2", "1", true, true},  // solved again: rewritten unchanged
    {"2", "1", Level::unlockLevel, "2", "1", false, false},
};

class LevelMarks : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    fixture::PackFiles seeds;
    for (const MarkCase& c : kMarkCases) {
      // The argument is evaluated before the append, so the first case, with seeds still empty,
      // becomes level_1.txt.
      seeds.emplace_back("level_" + std::to_string(seeds.size() + 1) + ".txt", spreadSeed(c.unlocked, c.sltUnlocked));
    }
    // Written before this fixture asks for the game, which then has to find all the seeds.
    fixture::writePack(shipped + "/ms3", seeds);
    game = &Game::Instance();
    game->mSeeding.finish();
    // A fatal failure in SetUp skips the test body, so no case runs against a catalogue of the
    // wrong length.
    ASSERT_EQ(Game::Instance().mAllLevelDatas3.size(), std::size(kMarkCases));
  }

  Game* game = nullptr;
};

TEST_F(LevelMarks, MarksMoveForwardInMemoryAndOnDisk) {
  for (int n = 1; n <= static_cast<int>(std::size(kMarkCases)); ++n) {
    const MarkCase& c = kMarkCases[n - 1];
    // Read before the operation runs, as the cases that write nothing compare against it.
    const std::string seed = fixture::readFile(levelPath(3, n));
    c.operation(game->catalogueRecord(n, 3), 3);

    const Level* lv = game->getLevel(n, 3);
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->mUnlocked, c.toUnlocked) << "level " << n;
    EXPECT_EQ(lv->mSolutionUnlocked, c.toSltUnlocked) << "level " << n;
    EXPECT_EQ(lv->mCurrent == lv->mPuzzle, c.currentBecomesPuzzle) << "level " << n;
    EXPECT_EQ(fixture::readFile(levelPath(3, n)), c.written ? lv->toFileString() : seed) << "level " << n;
  }
}

TEST_F(LevelMarks, UnknownLevelsAndOrdersTouchNothing) {
  // Level 9 is one past the eight seeds, 0 and -1 lie before the first, and this SetUp writes a
  // pack for order 3 alone.
  const std::pair<int, int> targets[] = {{9, 3}, {0, 3}, {-1, 3}, {1, 4}, {1, 6}, {1, 0}};
  for (const auto& [n, order] : targets) {
    Level::completeLevel(game->catalogueRecord(n, order), order);
    Level::unlockLevel(game->catalogueRecord(n, order), order);
    Level::unlockLevelSolution(game->catalogueRecord(n, order), order);
  }
  // find() gives 0 only while the spaced seed text still opens the file.
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(fixture::readFile(levelPath(3, n)).find("SOLUTION = "), 0u) << n;
  EXPECT_FALSE(platform::fileExists(levelPath(3, 9)));
  EXPECT_FALSE(platform::fileExists(levelPath(4, 1)));
  EXPECT_EQ(game->getLevel(1, 3)->mUnlocked, "1");
}

TEST_F(LevelMarks, AFailedWriteKeepsTheMarkInMemoryAndTheOldFile) {
  const std::string before = fixture::readFile(levelPath(3, 1));
  {
    // Lives just for this block, so the checks below run after it is gone.
    DiskFull full;
    Level::completeLevel(game->catalogueRecord(1, 3), 3);
  }
  // The seed had "1", so "2" shows that the mark moved although the file did not.
  EXPECT_EQ(game->getLevel(1, 3)->mUnlocked, "2");
  EXPECT_EQ(fixture::readFile(levelPath(3, 1)), before);
  EXPECT_EQ(logged(levelPath(3, 1)).size(), 1u);
}

}  // namespace

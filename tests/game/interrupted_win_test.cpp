// A win writes two files: its level marked solved, then the next level opened. A game killed
// between the two leaves a solved level before a locked one; the next start opens it.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_fixture.h"

namespace {

// Laid out over lines, so a rewrite (always compact) shows in the file.
std::string spreadLevel(const std::string& unlocked) {
  return "SOLUTION = 1,2,3,4,5,6,7,8,9 ;\nPUZZLE = 0,2,3,4,5,6,7,8,9 ;\nUNLOCKED = " + unlocked +
         " ;\nSLTUNLOCKED = 0 ;\n";
}

struct MarkCase {
  const char* before;
  const char* after;
};

// Level n of order 3 holds case n - 1.
const MarkCase kCases[] = {
    {"2", "2"},
    {"0", "1"},  // the kill fell between the two writes of level 1's win
    {"2", "2"},
    {"2", "2"},  // already open: left as it is
    {"0", "1"},
    {"1", "1"},
    {"0", "0"},  // after a level that is open but not solved
    {"2", "2"},  // the last level: nothing after it to open
};

class InterruptedWin : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    fixture::writePack(shipped + "/ms3", fixture::seedFiles(8, 9));
    fixture::writePack(shipped + "/ms4", fixture::seedFiles(2, 16));
    for (int n = 1; n <= 8; ++n) fixture::writeFile(levelPath(3, n), spreadLevel(kCases[n - 1].before));
    fixture::writeFile(levelPath(4, 1), spreadLevel("0"));
  }
};

TEST_F(InterruptedWin, ASolvedLevelOpensTheLockedOneAfterItOnTheNextStart) {
  Game& game = Game::Instance();
  for (int n = 1; n <= 8; ++n) {
    const MarkCase& c = kCases[n - 1];
    const Level* level = game.getLevel(n, 3);
    ASSERT_NE(level, nullptr) << n;
    EXPECT_EQ(level->mUnlocked, c.after) << "level " << n;
    const bool opened = std::string(c.before) != c.after;
    EXPECT_EQ(fixture::readFile(levelPath(3, n)), opened ? level->toFileString() : spreadLevel(c.before))
        << "level " << n;
  }
  EXPECT_EQ(Game::unlockTypeOf(*game.getLevel(2, 3)), Game::UT_InProgress);
}

TEST_F(InterruptedWin, TheLastLevelOfAnOrderOpensNothingOfTheNextOrder) {
  Game& game = Game::Instance();
  EXPECT_EQ(game.getLevel(1, 4)->mUnlocked, "0");
  EXPECT_EQ(fixture::readFile(levelPath(4, 1)), spreadLevel("0"));
}

}  // namespace

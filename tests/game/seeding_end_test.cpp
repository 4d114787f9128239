// A run that ends while the first start still seeds its level files: what is left is finished as
// the run ends unless the sync outlasts the wait, and then the next start writes the copies again.
// Every test is one start of the game in its own process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_fixture.h"
#include "game/slow_sync.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> levelNames(int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back("level_" + std::to_string(n) + ".txt");
  std::sort(names.begin(), names.end());
  return names;
}

class SeedingEnd : public GameDataTest {
 protected:
  void SetUp() override {
    GameDataTest::SetUp();
    fixture::writePack(shipped + "/ms3", seeds3);
    fixture::writePack(shipped + "/ms4", seeds4);
  }

  // Every level file is its seed, level 2 of order 3 `level2` when given; the folders hold
  // nothing else.
  void expectWhole(const std::string& level2 = "") const {
    for (const auto& [order, seeds] : {std::pair{3, &seeds3}, std::pair{4, &seeds4}}) {
      EXPECT_EQ(namesIn(persistent + "/ms" + std::to_string(order)), levelNames(static_cast<int>(seeds->size())))
          << "no temporary is left";
      for (int n = 1; n <= static_cast<int>(seeds->size()); ++n) {
        const bool changed = order == 3 && n == 2 && !level2.empty();
        EXPECT_EQ(fixture::readFile(levelPath(order, n)), changed ? level2 : (*seeds)[n - 1].second) << order << " " << n;
      }
    }
  }

  const fixture::PackFiles seeds3 = fixture::seedFiles(8, 9);
  const fixture::PackFiles seeds4 = fixture::seedFiles(3, 16);
};

// The sync is still running when the wait is over: nothing goes under a level file's name (a copy
// is renamed only once synced), the temporaries stay, and the next start clears them and writes
// every copy again.
TEST_F(SeedingEnd, ASyncLongerThanTheWaitLeavesTheCopiesToTheNextStart) {
  SlowSync slow(root.path());
  Game& game = Game::Instance();
  while (!game.mSeeding.waitingForSync()) ASSERT_TRUE(game.mSeeding.step(microseconds(1)));
  ASSERT_TRUE(slow.begun());

  EXPECT_FALSE(game.mSeeding.finishBy(Clock::now() + std::chrono::milliseconds(50)));
  EXPECT_TRUE(game.mSeeding.done());
  const std::vector<std::string> left = namesIn(persistent + "/ms3");
  EXPECT_EQ(left.size(), 8u);
  EXPECT_TRUE(std::all_of(left.begin(), left.end(), [](const std::string& n) { return n.starts_with(".level_"); }))
      << "only temporaries, while the sync still runs";
  EXPECT_EQ(logged("level files not seeded: the run ended before their copies were synced; the next start writes "
                   "the 11 of them again")
                .size(),
            1u);

  slow.release();
  platform::endRun();
  Game::Instance().mSeeding.finish();
  expectWhole();
  EXPECT_EQ(logged("level files seeded: 11 in ").size(), 1u);
}

// The run ends at each moment of the seeding, after the player changed level 2: the end of the
// run finishes the rest, and the player's level is never replaced by its copy.
TEST_F(SeedingEnd, TheEndOfTheRunFinishesWhatIsLeftAndKeepsThePlayersLevel) {
  struct Moment {
    const char* name;
    int stepsFirst;  // steps of the seeding before the player's change; -1: until the sync is over
  };
  for (const Moment& moment : {Moment{"before the first copy", 0}, Moment{"among the writes", 3},
                               Moment{"while the sync runs", 11}, Moment{"among the renames", -1}}) {
    SCOPED_TRACE(moment.name);
    Game& game = Game::Instance();
    for (int i = 0; i < moment.stepsFirst; ++i) {
      ASSERT_TRUE(game.mSeeding.step(microseconds(1)));
    }
    if (moment.stepsFirst == 11) {
      ASSERT_TRUE(game.mSeeding.waitingForSync());
    }
    // The renames go eight a step: those of order 3 first, then those of order 4.
    while (moment.stepsFirst < 0 && !platform::fileExists(levelPath(3, 1))) game.mSeeding.step(microseconds(1));
    if (moment.stepsFirst < 0) {
      ASSERT_FALSE(platform::fileExists(levelPath(4, 1)));
    }
    ASSERT_TRUE(Level::saveBoard(game.catalogueRecord(2, 3), 3, "1,2,3,4,5,6,7,8,9"));
    const std::string changed = game.getLevel(2, 3)->toFileString();
    platform::endRun();
    expectWhole(changed);
    EXPECT_EQ(logged("level files seeded: 11 in ").size(), 1u);

    std::filesystem::remove_all(persistent);
    logLines.clear();
  }
}

}  // namespace

// The game state: creation on first use, the level bound, the toggles, coins and play status.
#include <gtest/gtest.h>

#include "game/game.h"
#include "game/game_fixture.h"
#include "platform/core/clock.h"
#include "platform/core/run_objects.h"

namespace {

// Adds nothing to the base: the packs are empty unless a test writes its own, and the game is
// created by the first Instance() inside the test, so files and clock values must be set before
// it.
class GameState : public GameDataTest {};

TEST_F(GameState, AFreshInstallStartsWithTheNewPlayerValues) {
  // Set before the first Instance(), because the new game takes its start time from the clock. 2.5
  // is exact in a float, so the comparisons below need no tolerance.
  platform::setFrameTimes(2.5f, 2.5, 30);
  Game& game = Game::Instance();

  EXPECT_EQ(Game::Instance().mUserCoins, 5);
  EXPECT_EQ(Game::Instance().mGridType, 1);
  EXPECT_TRUE(Game::Instance().mMusicStatus);
  EXPECT_TRUE(Game::Instance().mSoundStatus);
  EXPECT_FALSE(Game::Instance().mRating || Game::Instance().mGuided || Game::Instance().mEyeOpen || Game::Instance().mNumberShown);
  EXPECT_EQ(Game::Instance().mOrder, 0);
  EXPECT_EQ(game.mCurrentLevel, 0);
  EXPECT_EQ(game.mGameStatus, Game::GS_Running);
  EXPECT_EQ(game.mStartSystemTime, 2.5f);
  EXPECT_EQ(game.mPrevSystemTime, 2.5f);
  EXPECT_EQ(&Game::Instance(), &game);
}

// A class-wide operation used before anything else still finds everything loaded.
TEST_F(GameState, TheFirstUseCreatesEverything) {
  fixture::writePack(shipped + "/ms3", fixture::seedFiles(2, 9));
  // The eye starts on and the coins differ from the new player's 5, so both expectations below
  // fail if the file is not read before the switch.
  fixture::writeFile(userDataPath(), "<root><eye>1</eye><coin>3</coin></root>");

  Game::Instance().changeEye();

  EXPECT_EQ(Game::Instance().mAllLevelDatas3.size(), 2u);
  EXPECT_FALSE(Game::Instance().mEyeOpen);  // loaded on, then switched
  EXPECT_EQ(Game::Instance().mUserCoins, 3);
}

// Order and current level live in memory and must return to 0, while the completed level was
// written to its file and must survive.
TEST_F(GameState, AnEndedRunLeavesNothingForTheNext) {
  fixture::writePack(shipped + "/ms3", fixture::seedFiles(2, 9));
  Game& first = Game::Instance();
  first.setOrder(4);
  first.mCurrentLevel = 2;
  Level::completeLevel(first.catalogueRecord(1, 3), 3);
  platform::endRun();

  // The larger pack meets the level files of the first run: levels 1 and 2 keep theirs, and only
  // level 3 is copied from its seed.
  fixture::writePack(shipped + "/ms3", fixture::seedFiles(3, 9));
  const Game& second = Game::Instance();
  EXPECT_EQ(second.mOrder, 0);
  EXPECT_EQ(second.mCurrentLevel, 0);
  ASSERT_EQ(second.mAllLevelDatas3.size(), 3u);  // the new pack's third level is seeded
  EXPECT_EQ(second.getLevel(1, 3)->mUnlocked, "2");  // what the first run wrote is read back
}

// Order 3 accepts 1 to 8, orders 4 and 5 accept 1 to 200, and the other values tried, 0 and 6,
// accept just 1. The packs are empty here, so the bound does not depend on the levels loaded.
TEST_F(GameState, CurrentLevelIsBoundByTheOrder) {
  struct Case {
    int order, n;
    bool accepted;
  };
  const Case cases[] = {
      {3, 8, true},   {3, 9, false},   {3, 1, true},    {4, 200, true}, {4, 201, false}, {5, 200, true},
      {5, 201, false}, {4, 0, false},  {5, -3, false},  {0, 1, true},   {0, 2, false},   {6, 1, true},
      {6, 2, false},  {3, 0, false},
  };
  Game& game = Game::Instance();
  for (const Case& c : cases) {
    game.setOrder(c.order);
    // 77 is none of the numbers tried, so finding it afterwards shows that a refused call left the
    // level alone.
    game.mCurrentLevel = 77;
    EXPECT_EQ(game.setCurrentLevel(c.n), c.accepted) << "order " << c.order << " level " << c.n;
    EXPECT_EQ(game.getCurrentLevel(), c.accepted ? c.n : 77) << "order " << c.order << " level " << c.n;
  }
  EXPECT_EQ(Game::Instance().mOrder, 3);
}

TEST_F(GameState, ColourSetsCycleFromOneToFive) {
  // One is added and a result above 5 becomes 1, so 5 and 9 both give 1. There is no lower bound:
  // -4 moves to -3.
  const std::pair<int, int> steps[] = {{1, 2}, {4, 5}, {5, 1}, {9, 1}, {0, 1}, {-4, -3}};
  Game::Instance();
  for (const auto& [from, to] : steps) {
    Game::Instance().mGridType = from;
    Game::Instance().changeGridType();
    EXPECT_EQ(Game::Instance().mGridType, to) << "from " << from;
  }
}

// The check comes before the addition and the sum is not cut: 9 is not full, so 5 more make 14,
// and the next reward changes nothing.
TEST_F(GameState, RewardsStopAtTheMaximumButAreNotCapped) {
  Game& game = Game::Instance();
  Game::Instance().mUserCoins = 9;
  EXPECT_FALSE(game.IsUserCoinFull());
  game.RewardVideoCoins(5);
  EXPECT_EQ(Game::Instance().mUserCoins, 14);
  EXPECT_TRUE(game.IsUserCoinFull());
  game.RewardVideoCoins(5);
  EXPECT_EQ(Game::Instance().mUserCoins, 14);
  // The refused reward is logged just like the granted one, so a log line alone does not prove
  // that coins were added.
  EXPECT_EQ(logged("RewardVideoCoins5"), (std::vector<std::string>{"RewardVideoCoins5", "RewardVideoCoins5"}));
  // Full begins at exactly 10.
  Game::Instance().mUserCoins = 10;
  EXPECT_TRUE(game.IsUserCoinFull());
}

TEST_F(GameState, CoinsAreSpentOnlyWhenThereAreEnough) {
  Game& game = Game::Instance();
  Game::Instance().mUserCoins = 5;
  EXPECT_TRUE(game.ConsumeCoins(5));
  EXPECT_EQ(Game::Instance().mUserCoins, 0);
  Game::Instance().mUserCoins = 4;
  // A refusal takes nothing, not even the 4 coins that are there.
  EXPECT_FALSE(game.ConsumeCoins(5));
  EXPECT_EQ(Game::Instance().mUserCoins, 4);
}

TEST_F(GameState, AdvertHooksSetTheirStatusWhateverItWas) {
  Game& game = Game::Instance();
  // Starts from a status with no advert showing, and the second hook from the one for a game-over
  // advert, so neither hook depends on the status it finds.
  game.SetGameStatus(Game::GS_None);
  game.ResumeGameFromInterstitialAd();
  EXPECT_EQ(game.mGameStatus, Game::GS_Over_Ad_Closed);
  game.mGameStatus = Game::GS_Over_Showing_Ad;
  game.ResumeGameFromVideoAd();
  EXPECT_EQ(game.mGameStatus, Game::GS_Video_Ad_Closed);
}

}  // namespace

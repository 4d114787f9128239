// A shipped pack that is not there: the game still starts, logs one line naming the pack, and
// the screens that do not need it work.
#include <gtest/gtest.h>

#include "game/game.h"
#include "platform/scene.h"
#include "robustness/robust_fixture.h"

namespace robust {
namespace {

class MissingPack : public GameStart, public ::testing::WithParamInterface<std::string> {};

TEST_P(MissingPack, TheGameStartsAndSaysWhichPackIsMissing) {
  const std::string& pack = GetParam();
  linkShippedPacks({pack});
  boot();
  ASSERT_EQ(platform::currentSceneName(), "start");
  EXPECT_EQ(logged(shipped + "/" + pack).size(), 1u) << "one line should name the pack";

  Game& game = Game::Instance();
  for (int order : {3, 4, 5}) {
    game.setOrder(order);
    harness->loadScene("level");
    harness->step(5);
    EXPECT_EQ(platform::currentSceneName(), "level") << order;
  }
  const int playable = pack == "ms3" ? 4 : 3;
  openLevel(playable, 1);
  EXPECT_EQ(platform::currentSceneName(), "main");
  if (pack != "ms3") {
    EXPECT_TRUE(solveCurrentLevel());
  }
  harness->tapKey(platform::Key::Back);
  harness->step(5);
  EXPECT_EQ(platform::currentSceneName(), "level");
}

INSTANTIATE_TEST_SUITE_P(Packs, MissingPack, ::testing::ValuesIn(kPacks));

}  // namespace
}  // namespace robust

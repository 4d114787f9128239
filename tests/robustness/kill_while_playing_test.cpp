// The play scene killed while it records wins: a child process plays the real board through the
// harness (drags onto cells, a win, the next level, a colour change) round after round and is
// SIGKILLed at a random moment. Every level and the user data must still read whole, and the
// next child must start on them and keep playing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "board/game_logic.h"
#include "game/game.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/xml.h"
#include "reporting_child.h"
#include "robustness/robust_fixture.h"

namespace robust {
namespace {

using reporting_child::ReportingChild;

constexpr int kLevels = 8;

class KillWhilePlaying : public GameStart {
 protected:
  // Wins the order-3 levels one after another, changes the colour set after each, and reports
  // each win on `progress`.
  [[noreturn]] void playForever(int progress) {
    boot();
    platform::setLogSink([](std::string_view) {});
    for (int round = 0;; ++round) {
      openLevel(3, 1 + round % kLevels);
      if (!solveCurrentLevel()) _exit(2);
      platform::findObject("GameLogic")->get<GameLogic>()->changeColor();
      if (write(progress, "w", 1) != 1) _exit(1);
    }
  }

  void expectEveryFileWhole() const {
    for (int n = 1; n <= kLevels; ++n) {
      const std::string path = persistent + "/ms3/level_" + std::to_string(n) + ".txt";
      std::optional<Level> lv = Level::getLevelFromFile(path);
      ASSERT_TRUE(lv) << path;
      EXPECT_EQ(lv->mSLTNumbers.size(), 9u) << path;
      EXPECT_EQ(lv->mNumbers.size(), 9u) << path;
    }
    platform::XmlDocument doc;
    std::string error;
    ASSERT_TRUE(doc.loadFile(persistent + "/user_data.xml", Game::kMaxUserDataBytes, &error)) << error;
    EXPECT_EQ(doc.document().child("root").children().size(), 13u);
    EXPECT_FALSE(platform::fileExists(persistent + "/user_data.xml.bad"));
  }
};

TEST_F(KillWhilePlaying, EveryFileStillParsesAndTheNextRunPlaysOn) {
  fillPersistentLikeAFirstStart();
  std::mt19937 random(11);
  for (int attempt = 0; attempt < 5; ++attempt) {
    ReportingChild child([this](int report) { playForever(report); });
    ASSERT_TRUE(child.started());
    const int wins = 1 + static_cast<int>(random() % 4);
    for (int w = 0; w < wins; ++w) ASSERT_EQ(child.read(1).size(), 1u) << "attempt " << attempt;
    usleep(random() % 40000);  // somewhere in the drags of the next level or its win
    const int status = child.kill();
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << WEXITSTATUS(status);
    expectEveryFileWhole();
  }
}

}  // namespace
}  // namespace robust

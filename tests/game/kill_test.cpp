// A process killed in the middle of thousands of level and user-data writes leaves every file
// whole: each one is either the old content or the new one.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/game.h"
#include "game/game_fixture.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"
#include "reporting_child.h"

namespace {

using reporting_child::ReportingChild;

constexpr int kLevels = 8;

// Rewrites every level and the user data over and over, with contents of changing length, and
// reports each finished round on `progress`.
[[noreturn]] void writeForever(int progress) {
  platform::setLogSink([](std::string_view) {});
  Game& game = Game::Instance();
  for (int round = 0;; ++round) {
    for (int n = 1; n <= kLevels; ++n) {
      Level lv = *game.getLevel(n, 3);
      lv.mCurrent = round % 2 ? std::string("0,0,0,0,0,0,0,0,0") : *lv.mSolution;
      lv.mUnlocked = std::to_string(round % 3);
      Level::saveLevel(lv);
      Level::completeLevel(game.catalogueRecord(n, 3), 3);
    }
    Game::Instance().changeEye();
    Game::Instance().changeGridType();
    Game::Instance().mUserCoins = round % 2 ? 5 : 123456789;
    game.saveUserData();
    if (write(progress, "r", 1) != 1) _exit(1);
  }
}

// Every level file reads back to a whole record in the compact form.
void expectWholeLevels(const std::string& persistent) {
  for (int n = 1; n <= kLevels; ++n) {
    const std::string path = persistent + "/ms3/level_" + std::to_string(n) + ".txt";
    std::optional<Level> lv = Level::getLevelFromFile(path);
    ASSERT_TRUE(lv) << path << ": " << fixture::readFile(path);
    EXPECT_EQ(lv->mNumbers.size(), 9u) << path;
    EXPECT_EQ(lv->mSLTNumbers.size(), 9u) << path;
    EXPECT_EQ(lv->toFileString(), fixture::readFile(path));
  }
}

void expectWholeUserData(const std::string& persistent) {
  platform::XmlDocument doc;
  std::string error;
  ASSERT_TRUE(doc.loadFile(persistent + "/user_data.xml", Game::kMaxUserDataBytes, &error)) << error;
  platform::XmlNode root = doc.document().child("root");
  ASSERT_EQ(root.children().size(), 13u);
  EXPECT_TRUE(platform::text::parseInt(root.child("coin").text()));
  EXPECT_TRUE(platform::text::parseInt(root.child("grid").text()));
}

class KillDuringWrites : public GameDataTest {};

TEST_F(KillDuringWrites, EveryFileStillParses) {
  fixture::writePack(shipped + "/ms3", fixture::seedFiles(kLevels, 9));
  std::mt19937 random(7);
  for (int attempt = 0; attempt < 6; ++attempt) {
    ReportingChild child([](int progress) { writeForever(progress); });
    ASSERT_TRUE(child.started());
    // Let it finish some rounds (about 20 writes each), then kill it wherever it is.
    const int rounds = 5 + static_cast<int>(random() % 40);
    for (int r = 0; r < rounds; ++r) ASSERT_EQ(child.read(1).size(), 1u);
    usleep(random() % 3000);
    ASSERT_TRUE(WIFSIGNALED(child.kill()));

    expectWholeLevels(persistent);
    expectWholeUserData(persistent);
    EXPECT_FALSE(platform::fileExists(persistent + "/user_data.xml.bad"));
  }
}

}  // namespace

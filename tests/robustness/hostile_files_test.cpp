// Things that are not game files standing where the game's files go, left there by another
// program or by a run that was killed: the game starts on them at once (no read may wait on a
// FIFO), plays, and leaves what it cannot use where the player can still find it.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "game/game.h"
#include "game/level.h"
#include "platform/core/files.h"
#include "platform/core/run_objects.h"
#include "platform/scene.h"
#include "reporting_child.h"
#include "robustness/robust_fixture.h"

namespace robust {
namespace {

using reporting_child::ReportingChild;

// A start that would wait on a FIFO ends the test process instead of hanging it.
constexpr unsigned kBootBoundSeconds = 60;

class HostileFiles : public GameStart {
 protected:
  void boundedBoot() {
    alarm(kBootBoundSeconds);
    boot();
    alarm(0);
    ASSERT_EQ(platform::currentSceneName(), "start");
  }
  // Every order-3 level but `leftOut` is in the catalogue and level 1 is won with real drags.
  void expectItPlays(int leftOut) {
    Game& game = Game::Instance();
    for (int n = 1; n <= 8; ++n) {
      if (n == leftOut) EXPECT_EQ(game.getLevel(n, 3), nullptr) << "level " << n << " should be left out";
      else EXPECT_NE(game.getLevel(n, 3), nullptr) << "level " << n;
    }
    openLevel(3, 1);
    EXPECT_TRUE(solveCurrentLevel());
  }
};

void makeFifo(const std::string& path) {
  fs::remove_all(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
}

struct FifoCase {
  const char* what;
  std::string file;      // relative to the persistent folder
  bool throughLink;      // a link to a FIFO elsewhere instead of the FIFO itself
  std::string movedTo;   // where the game puts it; empty: left where it is
};

void PrintTo(const FifoCase& c, std::ostream* os) { *os << c.what; }

// A level file that cannot be read is not replaced: the level plays from its seed, in memory.
const FifoCase kFifoCases[] = {
    {"a FIFO as a level file", "ms3/level_2.txt", false, ""},
    {"a link to a FIFO as a level file", "ms3/level_3.txt", true, ""},
    {"a FIFO as the user data", "user_data.xml", false, "user_data.xml.bad"},
    {"a link to a FIFO as the user data", "user_data.xml", true, "user_data.xml.bad"},
};

class FifoInPlace : public HostileFiles, public ::testing::WithParamInterface<FifoCase> {};

TEST_P(FifoInPlace, TheGameStartsWithoutWaitingAndLeavesTheFifo) {
  const FifoCase& c = GetParam();
  fillPersistentLikeAFirstStart();
  const std::string path = persistent + "/" + c.file;
  const std::string fifo = c.throughLink ? root.path() + "/elsewhere.fifo" : path;
  makeFifo(fifo);
  if (c.throughLink) {
    fs::remove_all(path);
    fs::create_symlink(fifo, path);
  }

  boundedBoot();
  expectItPlays(0);

  const std::string standing = c.movedTo.empty() ? path : persistent + "/" + c.movedTo;
  EXPECT_EQ(fs::symlink_status(standing).type(), c.throughLink ? fs::file_type::symlink : fs::file_type::fifo)
      << standing << " should be what was put there";
  EXPECT_EQ(fs::status(standing).type(), fs::file_type::fifo) << standing << " should still be the FIFO";
  if (!c.movedTo.empty()) {
    EXPECT_TRUE(platform::fileExists(path)) << "a new player's file takes its place";
  }
}

INSTANTIATE_TEST_SUITE_P(Fifos, FifoInPlace, ::testing::ValuesIn(kFifoCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

struct OversizedCase {
  const char* what;
  std::string file;
  int level;
  std::function<void(const std::string& path)> make;
};

void PrintTo(const OversizedCase& c, std::ostream* os) { *os << c.what; }

const OversizedCase kOversizedCases[] = {
    {"a sparse 100 MB level file", "ms3/level_4.txt", 4,
     [](const std::string& p) {
       fs::remove(p);
       fixture::writeFile(p, "");
       ASSERT_EQ(truncate(p.c_str(), 100 * 1024 * 1024), 0);
     }},
    {"a level file one byte over the cap", "ms3/level_5.txt", 5,
     [](const std::string& p) { fixture::writeFile(p, randomBytes(Level::kMaxFileBytes + 1, 5)); }},
};

class OversizedLevel : public HostileFiles, public ::testing::WithParamInterface<OversizedCase> {};

TEST_P(OversizedLevel, IsLeftOutUnreadAndKept) {
  const OversizedCase& c = GetParam();
  fillPersistentLikeAFirstStart();
  const std::string path = persistent + "/" + c.file;
  c.make(path);
  const uintmax_t size = fs::file_size(path);
  const bool small = size < 1024 * 1024;
  const std::string bytes = small ? fixture::readFile(path) : std::string();

  boundedBoot();
  EXPECT_EQ(logged(c.file).size(), 1u) << "one line should name " << c.file;
  expectItPlays(c.level);

  ASSERT_EQ(fs::file_size(path), size) << "kept as it is";
  if (small) {
    EXPECT_EQ(fixture::readFile(path), bytes);
  }
}

INSTANTIATE_TEST_SUITE_P(Oversized, OversizedLevel, ::testing::ValuesIn(kOversizedCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(HostileFiles, StaleTemporariesOfTheGamesFilesGoAndOtherDotFilesStay) {
  fillPersistentLikeAFirstStart();
  const std::vector<std::string> stale = {"ms3/.level_1.txt.AbC123", ".user_data.xml.x1Y2z3"};
  const std::vector<std::string> kept = {
      ".hidden",                  // not a temporary's name
      "ms3/.level_1.txt.keep",    // the suffix is too short to be one of ours
      "ms3/.notes.txt.AbC123",    // a temporary of a file that is not the game's
      ".settings.ini.x1Y2z3",
  };
  for (const std::string& f : stale) fixture::writeFile(persistent + "/" + f, "half a write");
  for (const std::string& f : kept) fixture::writeFile(persistent + "/" + f, "the player's " + f);

  boundedBoot();
  for (const std::string& f : stale) EXPECT_FALSE(fs::exists(persistent + "/" + f)) << f << " should be removed";
  for (const std::string& f : kept) EXPECT_EQ(fixture::readFile(persistent + "/" + f), "the player's " + f) << f;
  expectItPlays(0);
}

// The whole start on the folder the game resolves by itself (the harness is given exactly that
// folder), in a child with the environment of the case: nothing lands under the current folder.
struct HomeCase {
  const char* what;
  const char* xdg;   // nullptr: unset
  const char* home;  // nullptr: unset
};

void PrintTo(const HomeCase& c, std::ostream* os) { *os << c.what; }

const HomeCase kHomeCases[] = {
    {"neither HOME nor XDG_DATA_HOME", nullptr, nullptr},
    {"a relative XDG_DATA_HOME without HOME", "rel-xdg", nullptr},
    {"a relative XDG_DATA_HOME and a relative HOME", "rel-xdg", "rel-home"},
};

class NoUsableHome : public GameStart, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(NoUsableHome, NothingIsWrittenUnderTheCurrentFolder) {
  const HomeCase& c = GetParam();
  const std::string current = root.path() + "/current";
  fs::create_directories(current);
  linkShippedPacks();
  const std::string name = "velmora-robust-" + std::to_string(getpid());
  ReportingChild child([&](int report) {
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
    else unsetenv("XDG_DATA_HOME");
    if (c.home) setenv("HOME", c.home, 1);
    else unsetenv("HOME");
    if (chdir(current.c_str()) != 0) _exit(3);
    platform::setDataFolderName(name);
    platform::setPersistentDataPath("");
    persistent = platform::persistentDataPath();
    // The parent removes the folder, wherever it was made.
    if (write(report, persistent.data(), persistent.size()) != static_cast<ssize_t>(persistent.size())) _exit(4);
    close(report);
    if (persistent.empty() || persistent[0] != '/') _exit(5);
    alarm(kBootBoundSeconds);
    boot();
    if (platform::currentSceneName() != "start") _exit(6);
  });
  ASSERT_TRUE(child.started());
  const std::string resolved = child.readAll();
  const int status = child.wait();
  if (!resolved.empty() && resolved[0] == '/' && resolved.find(name) != std::string::npos) {
    std::error_code ec;
    fs::remove_all(resolved, ec);
  }
  ASSERT_TRUE(WIFEXITED(status)) << "the child was stopped by a signal";
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the game resolved \"" << resolved << "\"";
  EXPECT_TRUE(fs::is_empty(current)) << "something was written under the current folder";
}

INSTANTIATE_TEST_SUITE_P(Homes, NoUsableHome, ::testing::ValuesIn(kHomeCases),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// A win is two writes: level 1 solved, then level 2 opened. A child makes the first exactly as the
// play scene does, reports it, and waits where the second would come; it is killed there. The
// next start must open level 2 on its own and write that down.
TEST_F(HostileFiles, AKillBetweenTheTwoWritesOfAWinStillOpensTheNextLevel) {
  fillPersistentLikeAFirstStart();
  linkShippedPacks();
  const std::string level2 = persistent + "/ms3/level_2.txt";
  std::optional<Level> before = Level::getLevelFromFile(level2);
  ASSERT_TRUE(before);
  ASSERT_EQ(before->mUnlocked, "0") << "the fixture must start with level 2 locked";

  ReportingChild child([&](int report) {
    platform::setShippedDataPath(shipped);
    platform::setPersistentDataPath(persistent);
    Game& game = Game::Instance();
    Level::completeLevel(game.catalogueRecord(1, 3), 3);
    if (write(report, "1", 1) != 1) _exit(1);
    for (;;) pause();  // the injected delay before the second write
  });
  ASSERT_TRUE(child.started());
  const size_t got = child.read(1).size();
  const int status = child.kill();
  ASSERT_EQ(got, 1u) << "the child did not get to the first write";
  ASSERT_TRUE(WIFSIGNALED(status));

  std::optional<Level> solved = Level::getLevelFromFile(persistent + "/ms3/level_1.txt");
  ASSERT_TRUE(solved);
  EXPECT_EQ(solved->mUnlocked, "2") << "the first write is on disk";
  ASSERT_EQ(Level::getLevelFromFile(level2)->mUnlocked, "0") << "the kill came before the second";

  platform::endRun();
  boundedBoot();
  const Level* open = Game::Instance().getLevel(2, 3);
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->mUnlocked, "1");
  std::optional<Level> written = Level::getLevelFromFile(level2);
  ASSERT_TRUE(written);
  EXPECT_EQ(written->mUnlocked, "1") << "level 2 open in its file";
}

}  // namespace
}  // namespace robust

// A persistent folder damaged between two runs: the game still starts and plays, logs one line
// naming what it could not use, and leaves every other file as it was.
#include <gtest/gtest.h>

#include <functional>

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/scene.h"
#include "robustness/robust_fixture.h"

namespace robust {
namespace {

// Large enough that a level or user data file of this size cannot pass for a real one with a few
// bad bytes.
constexpr size_t kTenMegabytes = 10 * 1024 * 1024;

struct Damage {
  const char* what;
  std::string file;  // relative to the persistent folder
  std::function<void(const std::string& path)> apply;
  int brokenLevel3;  // the order-3 level left out of the catalogue, 0 for none
};

// GoogleTest finds this by argument lookup and prints the case's description in its messages
// instead of a dump of the struct's bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

// Removing first means that whatever stood at the path, even a folder or a link, gives way to a
// new regular file.
void replaceWith(const std::string& path, const std::string& bytes) {
  fs::remove_all(path);
  fixture::writeFile(path, bytes);
}

// The inner folder keeps the replacement from being empty, so a plain remove of the path fails as
// well as a read.
void folderInstead(const std::string& path) {
  fs::remove_all(path);
  fs::create_directories(path + "/inside");
}

const Damage kDamages[] = {
    {"a level file replaced by garbage", "ms3/level_2.txt",
     [](const std::string& p) { replaceWith(p, "PK\x03\x04 not a level; SOLUTION;=;= \xff\xfe"); }, 2},
    {"10 MB of random bytes as a level file", "ms3/level_3.txt",
     [](const std::string& p) { replaceWith(p, randomBytes(kTenMegabytes, 3)); }, 3},
    {"10 MB of random bytes as the user data", "user_data.xml",
     [](const std::string& p) { replaceWith(p, randomBytes(kTenMegabytes, 4)); }, 0},
    {"a folder where the user data should be", "user_data.xml", folderInstead, 0},
    {"a folder where a level file should be", "ms3/level_4.txt", folderInstead, 0},
};

class DamagedFiles : public GameStart, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFiles, TheGameStartsPlaysAndKeepsTheGoodFiles) {
  const Damage& damage = GetParam();
  fillPersistentLikeAFirstStart();
  damage.apply(persistent + "/" + damage.file);
  // Taken after the damage and before the start, so any difference later comes from the game. The
  // damaged file is dropped from the comparison; for the folder cases there is no entry to drop,
  // since filesUnder() lists regular files only.
  std::map<std::string, std::string> before = filesUnder(persistent);
  before.erase(damage.file);

  boot();
  ASSERT_EQ(platform::currentSceneName(), "start");
  EXPECT_EQ(logged(damage.file).size(), 1u) << "one line should name " << damage.file;

  Game& game = Game::Instance();
  // With 0 this asks for level 0, which must be absent too, so one line serves both kinds of case;
  // the loop below starts at 1 and then skips nothing.
  EXPECT_EQ(game.getLevel(damage.brokenLevel3, 3), nullptr);
  for (int n = 1; n <= 8; ++n) {
    if (n != damage.brokenLevel3) {
      EXPECT_NE(game.getLevel(n, 3), nullptr) << "level " << n;
    }
  }
  game.setOrder(3);
  harness->loadScene("level");
  harness->step(5);
  EXPECT_EQ(platform::currentSceneName(), "level");

  openLevel(3, 1);
  EXPECT_TRUE(solveCurrentLevel());

  std::map<std::string, std::string> after = filesUnder(persistent);
  for (const auto& [file, bytes] : before) {
    if (file == "ms3/level_1.txt" || file == "ms3/level_2.txt") continue;  // the win rewrites these two
    // Indexing `after` yields an empty string for a file that is gone, so losing a file that had
    // content shows as a mismatch. Files the run added are not compared.
    EXPECT_EQ(after[file], bytes) << file;
  }
}

// Test names may hold only letters, digits and underscores, so the index is used and not the
// description with its spaces.
INSTANTIATE_TEST_SUITE_P(Damages, DamagedFiles, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace robust

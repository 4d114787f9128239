// The persistent folder stops taking writes while the game runs (mounted read-only, or the disk
// full), or a level file is a link the game never writes through: a won level and a changed
// setting still hold for the rest of the run, each failed write logs one line with its path and
// reason, the files keep what they held, and the player is told once on screen.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "game/game.h"
#include "game/game_fixture.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "robustness/robust_fixture.h"

namespace robust {
namespace {

// A folder mounted over itself read-only, or (without the right to mount) with its write bits
// taken away; undone when it goes.
class ReadOnly {
 public:
  explicit ReadOnly(std::string folder) : folder_(std::move(folder)) {
    if (mount(folder_.c_str(), folder_.c_str(), nullptr, MS_BIND | MS_REC, nullptr) == 0) {
      mounted_ = true;
      ok_ = mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    } else if (geteuid() != 0) {
      for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_directory()) fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::remove);
      }
      fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
      ok_ = true;
    }
  }
  ~ReadOnly() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
    std::error_code ec;
    fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      fs::permissions(it->path(), fs::perms::owner_write, fs::perm_options::add, ec);
    }
  }
  bool usable() const { return ok_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool ok_ = false;
};

// A tmpfs of a few pages holding a copy of the folder, then filled to the last byte; without the
// right to mount, the file-size limit does the same to every write of this process.
class FullDisk {
 public:
  explicit FullDisk(const std::string& folder) : folder_(folder) {
    const std::string copy = folder + ".copy";
    fs::copy(folder, copy, fs::copy_options::recursive);
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=8m") == 0) {
      mounted_ = true;
      fs::copy(copy, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      fill(folder + "/filler");
    } else {
      limit_ = std::make_unique<DiskFull>();
    }
    fs::remove_all(copy);
  }
  ~FullDisk() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool usable() const { return true; }
  bool realDisk() const { return mounted_; }

 private:
  // Whole pages first, then single bytes, until the file system takes no more.
  static void fill(const std::string& path) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return;
    static const std::string page(4096, 'x');
    while (write(fd, page.data(), page.size()) > 0) {
    }
    while (write(fd, "x", 1) > 0) {
    }
    close(fd);
  }

  std::string folder_;
  bool mounted_ = false;
  std::unique_ptr<DiskFull> limit_;
};

class UnwritableFolder : public GameStart {
 protected:
  // Starts the game, makes the folder unwritable, wins level 1 and changes a setting.
  template <class Fault>
  void winAndChangeWhile(std::unique_ptr<Fault>& fault) {
    fillPersistentLikeAFirstStart();
    boot();
    ASSERT_EQ(platform::currentSceneName(), "start");
    const std::map<std::string, std::string> before = filesUnder(persistent);

    fault = std::make_unique<Fault>(persistent);
    if (!fault->usable()) GTEST_SKIP() << "cannot make a folder read-only here: " << std::strerror(errno);
    openLevel(3, 1);
    ASSERT_TRUE(solveCurrentLevel());
    Game::Instance().changeEye();

    harness->step();
    EXPECT_TRUE(unkeptProgressNoticeShowing());
    EXPECT_EQ(unkeptProgressNoticesAfterMoreFailures([] {
                Game::Instance().changeEye();
                Game::Instance().changeEye();
              }),
              0)
        << "told once a run";

    Game& game = Game::Instance();
    EXPECT_EQ(Game::unlockTypeOf(*game.getLevel(1, 3)), Game::UT_Unlocked);
    EXPECT_EQ(Game::unlockTypeOf(*game.getLevel(2, 3)), Game::UT_InProgress);
    EXPECT_TRUE(Game::Instance().mEyeOpen);
    for (const char* file : {"/ms3/level_1.txt (", "/ms3/level_2.txt (", "/user_data.xml ("}) {
      EXPECT_EQ(logged(std::string("cannot write ") + persistent + file).size(), 1u) << file;
    }
    std::map<std::string, std::string> after = filesUnder(persistent);
    after.erase("filler");
    EXPECT_EQ(after, before);
  }
};

// A first start into such a folder: the first level file that cannot be written is named, the
// others are counted in one line, and the game still comes up.
class UnwritableFirstStart : public GameStart {
 protected:
  template <class Fault>
  void firstStartWhile(std::unique_ptr<Fault>& fault) {
    fs::create_directories(persistent);
    fault = std::make_unique<Fault>(persistent);
    if (!fault->usable()) GTEST_SKIP() << "cannot make a folder read-only here: " << std::strerror(errno);
    boot();
    EXPECT_EQ(platform::currentSceneName(), "start");
    EXPECT_TRUE(unkeptProgressNoticeShowing()) << "on the start screen";
    // The seeding fails a few files a frame, as many frames as a loaded machine takes.
    for (int frame = 0; frame < 600 && logged("level files seeded:").empty(); ++frame) harness->step();
    size_t seeds = 0;
    for (const char* order : {"/ms3", "/ms4", "/ms5"}) seeds += platform::loadTextResources(shipped + order, Level::kMaxFileBytes).size();
    ASSERT_GT(seeds, 2u);
    EXPECT_EQ(logged("cannot write " + persistent + "/ms3/level_1.txt (").size(), 1u);
    EXPECT_EQ(logged("/level_").size(), 1u);
    EXPECT_EQ(logged(std::to_string(seeds - 1) + " more level files could not be written").size(), 1u);
    EXPECT_LE(logged("write").size(), 3u);  // with the user data's own line
    EXPECT_EQ(filesUnder(persistent).count("ms3/level_1.txt"), 0u);
    EXPECT_EQ(unkeptProgressNoticesAfterMoreFailures([this] {
                openLevel(3, 1);
                EXPECT_TRUE(solveCurrentLevel());
              }),
              0)
        << "told once a run";
  }
};

// A level file that is a link is read through and never written over: its win holds for the run,
// the link and what it names stay as they were, and the player is told once.
TEST_F(GameStart, ALevelFileThatIsALinkIsToldOnScreenOnce) {
  fillPersistentLikeAFirstStart();
  const std::string level = persistent + "/ms3/level_1.txt", elsewhere = root.path() + "/level_1.txt";
  fs::rename(level, elsewhere);
  fs::create_symlink(elsewhere, level);
  const std::string before = fixture::readFile(elsewhere);
  boot();
  EXPECT_EQ(unkeptProgressNoticesIn(1), 0) << "nothing failed yet";
  EXPECT_FALSE(unkeptProgressNoticeShowing());

  openLevel(3, 1);
  ASSERT_TRUE(solveCurrentLevel());
  harness->step();
  EXPECT_TRUE(unkeptProgressNoticeShowing());
  harness->loadScene("level");
  EXPECT_TRUE(unkeptProgressNoticeShowing()) << "through the change of screen";
  EXPECT_EQ(unkeptProgressNoticesAfterMoreFailures([this] {
              openLevel(3, 1);
              EXPECT_TRUE(solveCurrentLevel());
            }),
            0)
      << "told once a run";

  EXPECT_EQ(Game::unlockTypeOf(*Game::Instance().getLevel(1, 3)), Game::UT_Unlocked);
  EXPECT_TRUE(fs::is_symlink(level));
  EXPECT_EQ(fixture::readFile(elsewhere), before);
  EXPECT_EQ(logged("cannot write " + level + " (not a regular file)").size(), 1u);
}

TEST_F(UnwritableFirstStart, IntoAReadOnlyFolderLogsTheLevelsInTwoLines) {
  std::unique_ptr<ReadOnly> readOnly;
  firstStartWhile(readOnly);
}

TEST_F(UnwritableFirstStart, OntoAFullDiskLogsTheLevelsInTwoLines) {
  std::unique_ptr<FullDisk> full;
  firstStartWhile(full);
}

TEST_F(UnwritableFolder, ReadOnlyFolderKeepsTheRunGoingAndTheFilesAsTheyWere) {
  std::unique_ptr<ReadOnly> readOnly;
  winAndChangeWhile(readOnly);
}

TEST_F(UnwritableFolder, FullDiskKeepsTheRunGoingAndTheFilesAsTheyWere) {
  std::unique_ptr<FullDisk> full;
  winAndChangeWhile(full);
  RecordProperty("disk", full && full->realDisk() ? "tmpfs" : "file-size limit");
}

}  // namespace
}  // namespace robust

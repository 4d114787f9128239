// One game per player's folder: the lock is exclusive, goes with its holder, and a holder that
// was killed leaves nothing behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/data_folder_lock.h"

namespace {

using platform::DataFolderLock;
using State = DataFolderLock::State;

constexpr const char* kLockName = "game.lock";

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "folder-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(folder, ec);
  }

  // A child process that takes the lock, says so through a pipe and waits to be killed; its id.
  pid_t childHoldingTheLock() {
    int ready[2];
    if (pipe(ready) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      DataFolderLock lock(folder, kLockName);
      const char held = lock.state() == State::Held ? '1' : '0';
      if (write(ready[1], &held, 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char held = '0';
    const bool told = read(ready[0], &held, 1) == 1;
    close(ready[0]);
    if (!told || held != '1') {
      if (child > 0) killAndReap(child);
      return -1;
    }
    return child;
  }

  static void killAndReap(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
  }

  std::string folder;
};

TEST_F(DataFolderLockTest, ASecondLockOnTheFolderFailsUntilTheFirstGoes) {
  auto first = std::make_unique<DataFolderLock>(folder, kLockName);
  ASSERT_EQ(first->state(), State::Held) << first->reason();
  EXPECT_TRUE(std::filesystem::is_regular_file(folder + "/" + kLockName));

  const DataFolderLock second(folder, kLockName);
  EXPECT_EQ(second.state(), State::Taken);
  EXPECT_NE(second.reason().find(kLockName), std::string::npos) << second.reason();

  first.reset();
  const DataFolderLock third(folder, kLockName);
  EXPECT_EQ(third.state(), State::Held) << third.reason();
}

TEST_F(DataFolderLockTest, AnotherProcessHoldsTheLockUntilItIsKilled) {
  const pid_t child = childHoldingTheLock();
  ASSERT_GT(child, 0) << "the child could not take the lock";
  {
    const DataFolderLock whileItRuns(folder, kLockName);
    EXPECT_EQ(whileItRuns.state(), State::Taken);
  }
  killAndReap(child);
  const DataFolderLock afterTheKill(folder, kLockName);
  EXPECT_EQ(afterTheKill.state(), State::Held) << afterTheKill.reason();
}

// An unwritable folder gives no lock, but says why instead of claiming another game has it.
TEST_F(DataFolderLockTest, AFolderWithoutTheLockFileThatCannotBeWrittenIsUnavailable) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder";
  ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
  const DataFolderLock lock(folder, kLockName);
  EXPECT_EQ(lock.state(), State::Unavailable);
  EXPECT_NE(lock.reason().find("cannot open"), std::string::npos) << lock.reason();
}

// A folder made read-only after a start still has its lock file, and that still locks.
TEST_F(DataFolderLockTest, AnExistingLockFileInAReadOnlyFolderStillLocks) {
  { const DataFolderLock earlier(folder, kLockName); }
  ASSERT_EQ(chmod((folder + "/" + kLockName).c_str(), 0444), 0);
  ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
  const DataFolderLock first(folder, kLockName);
  EXPECT_EQ(first.state(), State::Held) << first.reason();
  const DataFolderLock second(folder, kLockName);
  EXPECT_EQ(second.state(), State::Taken);
}

}  // namespace

// One game per player's folder: the lock is exclusive, goes with its holder, and a holder that
// was killed leaves nothing behind.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/data_folder_lock.h"
#include "reporting_child.h"

namespace {

using platform::DataFolderLock;
using reporting_child::ReportingChild;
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

  // In a child process: takes the lock, reports '1' when it holds it ('0' when not) and waits to
  // be killed.
  [[noreturn]] void holdTheLock(int report) const {
    DataFolderLock lock(folder, kLockName);
    const char held = lock.state() == State::Held ? '1' : '0';
    if (write(report, &held, 1) != 1) _exit(1);
    for (;;) pause();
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
  ReportingChild child([this](int report) { holdTheLock(report); });
  ASSERT_EQ(child.read(1), "1") << "the child could not take the lock";
  {
    const DataFolderLock whileItRuns(folder, kLockName);
    EXPECT_EQ(whileItRuns.state(), State::Taken);
  }
  child.kill();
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

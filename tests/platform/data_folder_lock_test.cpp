// One game per player's folder: the lock is exclusive, goes with its holder, and a holder that
// was killed leaves nothing behind. Whatever stands in the lock file's place (a link, a folder, a
// FIFO, another user's file) the folder itself still locks, and nothing is opened through a link,
// waited for or made in the link's place; a folder that cannot be opened gives no lock at all.
#include <gtest/gtest.h>

#include <grp.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/data_folder_lock.h"
#include "reporting_child.h"

namespace {

namespace fs = std::filesystem;
using platform::DataFolderLock;
using reporting_child::ReportingChild;
using State = DataFolderLock::State;

constexpr const char* kLockName = "game.lock";
constexpr uid_t kNobody = 65534;

const char* nameOf(State state) {
  switch (state) {
    case State::Held: return "held";
    case State::Taken: return "taken";
    case State::Unavailable: return "unavailable";
  }
  return "?";
}

// What a lock of the folder came to: "held", "taken" or "unavailable", then its reason.
std::string lockReport(const std::string& folder) {
  const DataFolderLock lock(folder, kLockName);
  return std::string(nameOf(lock.state())) + ": " + lock.reason();
}

// Runs `body` in a child process, as the user nobody when `asNobody` (root passes every
// permission check), and gives what it returns.
std::string inChild(bool asNobody, const std::function<std::string()>& body) {
  ReportingChild child([&](int reports) {
    if (asNobody && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(1);
    const std::string report = body();
    if (write(reports, report.data(), report.size()) != static_cast<ssize_t>(report.size())) _exit(1);
  });
  return child.started() ? child.readAll() : "no child";
}

class DataFolderLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "folder-lock-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    lockFile = folder + "/" + kLockName;
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(folder, ec);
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
  std::string lockFile;
};

TEST_F(DataFolderLockTest, ASecondLockOnTheFolderFailsUntilTheFirstGoes) {
  auto first = std::make_unique<DataFolderLock>(folder, kLockName);
  ASSERT_EQ(first->state(), State::Held) << first->reason();
  EXPECT_EQ(first->reason(), "");
  EXPECT_TRUE(fs::is_regular_file(lockFile));

  const DataFolderLock second(folder, kLockName);
  EXPECT_EQ(second.state(), State::Taken);
  EXPECT_EQ(second.reason(), folder + " is held by another process");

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

// What stands where the lock file goes: the folder locks all the same, a second lock on it fails,
// and the thing in the lock file's place (and what a link points to) is left as it was.
struct LockKind {
  const char* name;
  std::function<void(const std::string& folder, const std::string& lockFile)> make;
  const char* reason;  // why the lock file does not lock, "@" for its path; "" when it does
  bool asNobody;       // tried by another user than the file's owner
  std::function<bool(const std::string& folder, const std::string& lockFile)> leftAsItWas;
};

void PrintTo(const LockKind& k, std::ostream* os) { *os << k.name; }

class LockKinds : public DataFolderLockTest, public ::testing::WithParamInterface<LockKind> {};

TEST_P(LockKinds, TheFolderLocksAndASecondGameIsKeptOut) {
  const LockKind& kind = GetParam();
  if (kind.asNobody && geteuid() != 0) GTEST_SKIP() << "only root can make another user's file";
  kind.make(folder, lockFile);
  if (kind.asNobody) fs::permissions(folder, fs::perms::all & ~(fs::perms::group_write | fs::perms::others_write));
  const std::string reports = inChild(kind.asNobody, [this] {
    const DataFolderLock first(folder, kLockName);
    return lockReport(folder) + "\n" + nameOf(first.state()) + ": " + first.reason();
  });
  const std::string second = reports.substr(0, reports.find('\n'));
  const std::string first = reports.substr(reports.find('\n') + 1);
  std::string why = kind.reason;
  if (const size_t at = why.find('@'); at != std::string::npos) why.replace(at, 1, lockFile);
  EXPECT_EQ(first, "held: " + why + (why.empty() ? "" : "; the folder itself is locked"));
  EXPECT_EQ(second, "taken: " + folder + " is held by another process");
  EXPECT_TRUE(kind.leftAsItWas(folder, lockFile));
}

bool isRegular(const std::string&, const std::string& lockFile) {
  return fs::is_regular_file(fs::symlink_status(lockFile));
}

void makeLink(const std::string& folder, const std::string& lockFile, const std::string& target) {
  fs::create_directory(folder + "/elsewhere");
  fs::create_symlink(folder + "/elsewhere/" + target, lockFile);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LockKinds,
    ::testing::Values(
        LockKind{"Missing", [](auto&, auto&) {}, "", false, isRegular},
        LockKind{"Regular", [](auto&, const std::string& lock) { std::ofstream{lock}; }, "", false, isRegular},
        LockKind{"Link",
                 [](const std::string& folder, const std::string& lock) {
                   makeLink(folder, lock, "target");
                   std::ofstream(folder + "/elsewhere/target") << "kept";
                 },
                 "@ is a symbolic link", false,
                 [](const std::string& folder, const std::string& lock) {
                   std::ifstream target(folder + "/elsewhere/target");
                   std::string text((std::istreambuf_iterator<char>(target)), {});
                   return fs::is_symlink(lock) && text == "kept";
                 }},
        LockKind{"DanglingLink", [](auto& folder, auto& lock) { makeLink(folder, lock, "missing"); },
                 "@ is a symbolic link", false,
                 [](const std::string& folder, const std::string& lock) {
                   return fs::is_symlink(lock) && !fs::exists(folder + "/elsewhere/missing");
                 }},
        LockKind{"AnotherUsersFile",
                 [](auto&, const std::string& lock) {
                   std::ofstream{lock};
                   fs::permissions(lock, fs::perms::owner_read | fs::perms::owner_write);
                 },
                 "cannot open @: Permission denied", true, isRegular},
        LockKind{"Folder", [](auto&, const std::string& lock) { fs::create_directory(lock); },
                 "@ is not a regular file", false,
                 [](auto&, const std::string& lock) { return fs::is_directory(fs::symlink_status(lock)); }},
        LockKind{"Fifo", [](auto&, const std::string& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); },
                 "@ is not a regular file", false,
                 [](auto&, const std::string& lock) { return fs::is_fifo(fs::symlink_status(lock)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A game of an earlier version locks the lock file alone: it keeps this one out too.
TEST_F(DataFolderLockTest, AGameThatLocksOnlyTheFileKeepsTheFolderToItself) {
  const int earlier = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(earlier, 0);
  ASSERT_EQ(flock(earlier, LOCK_EX | LOCK_NB), 0);
  const DataFolderLock lock(folder, kLockName);
  EXPECT_EQ(lock.state(), State::Taken);
  EXPECT_EQ(lock.reason(), lockFile + " is held by another process");
  close(earlier);
  EXPECT_EQ(DataFolderLock(folder, kLockName).state(), State::Held);
}

// A folder that cannot be opened gives no lock, makes nothing in it and says why instead of
// claiming that another game has it; so does one its player may write but not read, even with a
// lock file that locks: a game of another user could hold the folder's lock without the file's.
TEST_F(DataFolderLockTest, AFolderThatCannotBeOpenedGivesNoLock) {
  std::ofstream(folder + "/file") << "";
  const std::string underAFile = lockReport(folder + "/file");
  EXPECT_EQ(underAFile.rfind("unavailable: cannot open " + folder + "/file: Not a directory", 0), 0) << underAFile;

  const bool root = geteuid() == 0;
  const fs::perms writeOnly = root ? fs::perms::owner_all | fs::perms::group_write | fs::perms::group_exec |
                                         fs::perms::others_write | fs::perms::others_exec
                                   : fs::perms::owner_write | fs::perms::owner_exec;
  const std::string unavailable = "unavailable: cannot open " + folder + ": Permission denied";
  fs::permissions(folder, writeOnly);
  const std::string withoutTheFile = inChild(root, [this] { return lockReport(folder); });
  EXPECT_EQ(withoutTheFile, unavailable + "; cannot open " + lockFile + ": No such file or directory");
  EXPECT_FALSE(fs::exists(fs::symlink_status(lockFile))) << "made in a folder that gave no lock";

  fs::permissions(folder, fs::perms::owner_all);
  std::ofstream{lockFile};
  fs::permissions(lockFile, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
  fs::permissions(folder, writeOnly);
  const std::string withTheFile = inChild(root, [this] { return lockReport(folder); });
  EXPECT_EQ(withTheFile, unavailable);
}

// A player's read-only folder still locks, with or without the lock file in it.
TEST_F(DataFolderLockTest, AReadOnlyFolderStillLocks) {
  const bool root = geteuid() == 0;
  const fs::perms readOnly = root ? fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec
                                  : fs::perms::owner_read | fs::perms::owner_exec;
  fs::permissions(folder, readOnly);
  const std::string withoutTheFile = inChild(root, [this] { return lockReport(folder); });
  EXPECT_EQ(withoutTheFile.rfind("held: cannot open " + lockFile, 0), 0) << withoutTheFile;

  fs::permissions(folder, fs::perms::owner_all);
  { const DataFolderLock earlier(folder, kLockName); }
  ASSERT_EQ(chmod(lockFile.c_str(), 0444), 0);
  fs::permissions(folder, readOnly);
  const std::string withTheFile = inChild(root, [this] {
    const DataFolderLock first(folder, kLockName);
    return std::string(nameOf(first.state())) + ": " + first.reason() + "\n" + lockReport(folder);
  });
  EXPECT_EQ(withTheFile, "held: \ntaken: " + folder + " is held by another process");
}

}  // namespace

// What the game's programs do first: standard descriptors that a launcher closed are open on
// /dev/null before anything else is opened, and a broken pipe fails a write instead of ending the
// game, while the programs the game starts keep the usual end on one.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "platform/core/process_start.h"
#include "reporting_child.h"

namespace {

using reporting_child::ReportingChild;

void report(int fd, const std::string& text) {
  if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
}

// The file a descriptor is open on: its device and inode; nothing when it is closed.
std::string identity(int fd) {
  struct stat info {};
  if (fstat(fd, &info) != 0) return "closed";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino) + ":" + std::to_string(info.st_rdev);
}

// In a child: closes `closed`, then reports for 0, 1 and 2 what the call did: 'n' found closed and
// now on /dev/null, 'k' found open and kept as it was, '?' anything else; then the number the next
// file gets.
void reportStreamsAfterClosing(int reportFd, const std::vector<int>& closed) {
  const int reports = fcntl(reportFd, F_DUPFD_CLOEXEC, 10);
  std::string before[3];
  for (int fd = 0; fd <= 2; ++fd) before[fd] = identity(fd);
  for (int fd : closed) close(fd);
  const std::optional<platform::ClosedStreams> found = platform::openMissingStandardStreams();
  if (!found) return report(reports, "no /dev/null");
  const int null = open("/dev/null", O_RDONLY);
  std::string seen;
  for (int fd = 0; fd <= 2; ++fd) {
    if ((*found)[fd]) seen += identity(fd) == identity(null) ? 'n' : '?';
    else seen += identity(fd) == before[fd] ? 'k' : '?';
  }
  close(null);
  report(reports, seen + " " + std::to_string(open("/", O_RDONLY | O_DIRECTORY)));
}

TEST(StandardStreams, ClosedOnesAreOpenedOnDevNullAndNoFileTakesTheirNumbers) {
  struct Case {
    std::vector<int> closed;
    std::string seen;  // for 0, 1 and 2: n on /dev/null, k kept
  } const cases[] = {
      {{}, "kkk"}, {{0}, "nkk"}, {{1}, "knk"}, {{2}, "kkn"}, {{1, 2}, "knn"}, {{0, 2}, "nkn"}, {{0, 1, 2}, "nnn"},
  };
  for (const Case& c : cases) {
    ReportingChild child([&c](int reports) { reportStreamsAfterClosing(reports, c.closed); });
    ASSERT_TRUE(child.started());
    const std::string seen = child.readAll();
    ASSERT_GE(seen.size(), 5u) << seen;
    EXPECT_EQ(seen.substr(0, 3), c.seen) << seen;
    EXPECT_GE(std::stoi(seen.substr(4)), 3) << "the next file took a standard number: " << seen;
  }
}

// In a child: the write into a pipe nobody reads, and then a program started from here that
// writes into one too; reports the write's errno and how the program ended.
void reportBrokenPipes(int reports) {
  platform::surviveBrokenPipes();
  int ends[2];
  if (pipe(ends) != 0) _exit(1);
  close(ends[0]);
  const ssize_t written = write(ends[1], "x", 1);
  report(reports, written < 0 && errno == EPIPE ? "EPIPE " : "written ");
  char sh[] = "/bin/sh", option[] = "-c", script[] = "kill -PIPE $$";
  char* argv[] = {sh, option, script, nullptr};
  pid_t pid = -1;
  int status = 0;
  if (posix_spawn(&pid, sh, nullptr, nullptr, argv, environ) != 0 || waitpid(pid, &status, 0) != pid) _exit(1);
  report(reports, WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE ? "child-ended" : "child-lived");
}

TEST(BrokenPipes, AWriteFailsWithEpipeAndTheProgramsStartedKeepTheDefault) {
  ReportingChild child(reportBrokenPipes);
  ASSERT_TRUE(child.started());
  EXPECT_EQ(child.readAll(), "EPIPE child-ended");
  const int status = child.wait();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the process ended with status " << status;
}

}  // namespace

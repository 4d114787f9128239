// A forked child that reports to the test through a pipe: the child runs a body with the pipe's
// write end; the parent reads what it says, and waits for it or kills it.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <string>

namespace reporting_child {

class ReportingChild {
 public:
  // Forks and runs `body(writeEnd)` in the child, which ends when the body returns (or _exits
  // itself); started() is false when the pipe or the fork failed.
  template <typename Body>
  explicit ReportingChild(Body body) {
    int ends[2];
    if (pipe(ends) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ends[0]);
      body(ends[1]);
      _exit(0);
    }
    close(ends[1]);
    if (pid_ < 0) close(ends[0]);
    else reports_ = ends[0];
  }
  ReportingChild(const ReportingChild&) = delete;
  ReportingChild& operator=(const ReportingChild&) = delete;
  ~ReportingChild() {
    if (pid_ > 0 && status_ < 0) kill();
    if (reports_ >= 0) close(reports_);
  }

  bool started() const { return pid_ > 0; }

  // Reads `bytes` bytes of the child's reports; fewer when it closed the pipe first.
  std::string read(size_t bytes) {
    std::string out;
    char buffer[512];
    while (out.size() < bytes) {
      const ssize_t got = ::read(reports_, buffer, std::min(sizeof buffer, bytes - out.size()));
      if (got <= 0) break;
      out.append(buffer, static_cast<size_t>(got));
    }
    return out;
  }
  // Everything the child reports until it closes the pipe.
  std::string readAll() { return read(std::string::npos); }

  // The child's wait status once it has ended.
  int wait() {
    if (status_ < 0) waitpid(pid_, &status_, 0);
    return status_;
  }
  int kill() {
    ::kill(pid_, SIGKILL);
    return wait();
  }

 private:
  pid_t pid_ = -1;
  int reports_ = -1;
  int status_ = -1;
};

}  // namespace reporting_child

#include "platform/core/process_start.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace platform {
namespace {

bool isClosed(int fd) { return ::fcntl(fd, F_GETFD) == -1 && errno == EBADF; }

void ignoreSignal(int) {}

}  // namespace

// Taken in order, so the descriptors below the closed one are open and open() gives that very
// number (it takes the lowest free one). Not closed on exec: they are the children's too.
std::optional<ClosedStreams> openMissingStandardStreams() {
  ClosedStreams closed{};
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    closed[fd] = isClosed(fd);
    if (closed[fd] && ::open("/dev/null", O_RDWR) != fd) return std::nullopt;
  }
  return closed;
}

void surviveBrokenPipes() {
  struct sigaction action {};
  action.sa_handler = ignoreSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace platform

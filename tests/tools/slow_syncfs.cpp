// slow_syncfs: preloaded (LD_PRELOAD) into a process and the processes it starts, makes syncfs()
// as slow as on a disk with much to write back, so the tests can quit or look at the game while
// the first start's one sync runs. The game starts /usr/bin/sync by its full path and passes its
// environment on, so the preload reaches that process too.
//
//   SLOW_SYNCFS_STARTED=FILE   each slowed call appends "PID\n" to FILE as it begins
//   SLOW_SYNCFS_RELEASE=FILE   a slowed call ends once FILE exists ...
//   SLOW_SYNCFS_SECONDS=S      ... or after S seconds (default 60), whichever comes first
//
// Then the real syncfs() runs. Without SLOW_SYNCFS_STARTED nothing is slowed.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using SyncFs = int (*)(int);

void noteStart(const char* file) {
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string line = std::to_string(::getpid()) + "\n";
  [[maybe_unused]] const ssize_t written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

void waitForRelease() {
  const char* release = std::getenv("SLOW_SYNCFS_RELEASE");
  const char* seconds = std::getenv("SLOW_SYNCFS_SECONDS");
  const auto limit = std::chrono::duration<double>(seconds ? std::atof(seconds) : 60.0);
  const auto began = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - began < limit) {
    if (release && ::access(release, F_OK) == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

extern "C" int syncfs(int fd) {
  if (const char* started = std::getenv("SLOW_SYNCFS_STARTED")) {
    noteStart(started);
    waitForRelease();
  }
  static const auto real = reinterpret_cast<SyncFs>(::dlsym(RTLD_NEXT, "syncfs"));
  return real ? real(fd) : -1;
}

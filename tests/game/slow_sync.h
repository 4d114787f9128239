// While a SlowSync lives, the `sync` processes the game starts are slow: their syncfs() waits
// until release(), as on a disk with much to write back. tests/tools/slow_syncfs.cpp does it,
// preloaded into them through the environment they inherit (this process itself is not slowed).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "game/pack_fixture.h"

class SlowSync {
 public:
  // Its two files go in `folder`.
  explicit SlowSync(const std::string& folder) : started_(folder + "/sync-started"), release_(folder + "/sync-release") {
    set("LD_PRELOAD", VELMORA_BINARY_DIR "/libslow_syncfs.so");
    set("SLOW_SYNCFS_STARTED", started_);
    set("SLOW_SYNCFS_RELEASE", release_);
    set("SLOW_SYNCFS_SECONDS", "60");
  }
  // Lets every slowed sync go and waits for the one begun, a child of this process nobody waits
  // for once the game has let it go.
  ~SlowSync() {
    release();
    if (const std::optional<pid_t> pid = syncProcess()) ::waitpid(*pid, nullptr, 0);
    for (const auto& [name, value] : saved_) value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  SlowSync(const SlowSync&) = delete;
  SlowSync& operator=(const SlowSync&) = delete;

  // Waits until a slowed sync has begun; false when none has within 30 s.
  bool begun() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!syncProcess()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void release() const { fixture::writeFile(release_, ""); }

 private:
  // The first slowed process, once it has begun.
  std::optional<pid_t> syncProcess() const {
    const std::string pid = fixture::readFile(started_);
    return pid.find('\n') == std::string::npos ? std::nullopt : std::optional<pid_t>(std::stoi(pid));
  }
  void set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    ::setenv(name, value.c_str(), 1);
  }

  std::string started_;
  std::string release_;
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

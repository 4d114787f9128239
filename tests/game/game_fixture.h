// A test whose shipped and persistent data folders are fresh temporary folders (with empty packs
// until the test writes its own) and whose log lines are collected.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/run_objects.h"

// While it lives, files cannot grow beyond a few bytes: every write fails the way it does on a
// full disk, even for root.
class DiskFull {
 public:
  DiskFull() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = 8;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~DiskFull() { setrlimit(RLIMIT_FSIZE, &saved_); }
  DiskFull(const DiskFull&) = delete;
  DiskFull& operator=(const DiskFull&) = delete;

 private:
  rlimit saved_{};
};

class GameDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* pack : {"atlas", "ms3", "ms4", "ms5", "music"}) fixture::writePack(shipped + "/" + pack, {});
    platform::setShippedDataPath(shipped);
    platform::setPersistentDataPath(persistent);
    platform::setLogSink([this](std::string_view line) { logLines.emplace_back(line); });
  }
  // The run ends with the test, so the next test's game state starts afresh.
  void TearDown() override {
    platform::endRun();
    platform::setLogSink({});
  }

  std::string levelPath(int order, int n) const {
    return persistent + "/ms" + std::to_string(order) + "/level_" + std::to_string(n) + ".txt";
  }
  std::string userDataPath() const { return persistent + "/user_data.xml"; }

  // The log lines that contain `fragment`.
  std::vector<std::string> logged(std::string_view fragment) const {
    std::vector<std::string> found;
    for (const std::string& line : logLines) {
      if (line.find(fragment) != std::string::npos) found.push_back(line);
    }
    return found;
  }

  fixture::TempFolder root;
  const std::string shipped = root.path() + "/shipped";
  const std::string persistent = root.path() + "/persistent";
  std::vector<std::string> logLines;
};

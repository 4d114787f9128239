// Opening a link: the desktop's xdg-open gets the link, and with none on PATH the call says so
// (the caller then puts the link on the clipboard), where SDL alone would report success.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/engine.h"
#include "platform/harness.h"

namespace {

namespace fs = std::filesystem;

// PATH set to one folder for the test's length.
class LinkOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("velmora-opener-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    const char* path = getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", folder_.c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", savedPath_.c_str(), 1);
    fs::remove_all(folder_);
  }

  // An xdg-open that writes the link it was given into `received`.
  void installOpener() {
    const fs::path opener = folder_ / "xdg-open";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << received().string() << ".part\"\n/bin/mv \""
                          << received().string() << ".part\" \"" << received().string() << "\"\n";
    fs::permissions(opener, fs::perms::owner_all);
  }
  fs::path received() const { return folder_ / "received"; }

  // The opener runs in a process of its own: waits for its file (a deadline, not a measure).
  std::string waitForReceived() const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!fs::exists(received()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ostringstream text;
    text << std::ifstream(received()).rdbuf();
    return text.str();
  }

  platform::Harness harness_;
  fs::path folder_;
  std::string savedPath_;
};

TEST_F(LinkOpenerTest, WithoutAnOpenerOnPathTheCallFails) {
  EXPECT_FALSE(platform::openUrl("https://example.org/velmora"));
  EXPECT_TRUE(harness_.logged("cannot open link https://example.org/velmora: no xdg-open on PATH"));
}

TEST_F(LinkOpenerTest, TheOpenerOnPathGetsTheLink) {
  installOpener();
  EXPECT_TRUE(platform::openUrl("https://example.org/velmora?a=1&b=2"));
  EXPECT_EQ(waitForReceived(), "https://example.org/velmora?a=1&b=2");
}

}  // namespace

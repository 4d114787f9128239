// The desktop loop's own wait: it ends for the display, the bell another thread rings, a device
// plugged in and a pad's input, says which, and sleeps again once each has been heard (no wait
// ends at once twice for one stir). The display is a pipe, the devices folder a temporary folder
// and each pad a named pipe, so every source can be stirred by hand.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "event_wait.h"

namespace {

namespace fs = std::filesystem;
using Woke = platform::EventWait::Woke;

// Long enough to mean "never" for something already there; short enough to keep the tests quick.
constexpr int kAtOnce = 5000;
constexpr int kQuiet = 50;

class EventWaitTest : public ::testing::Test {
 protected:
  fs::path folder;
  fs::path devices;
  int display[2] = {-1, -1};

  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "event-wait-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    devices = folder / "input";
    fs::create_directory(devices);
    ASSERT_EQ(pipe2(display, O_NONBLOCK | O_CLOEXEC), 0);
  }
  void TearDown() override {
    close(display[0]);
    close(display[1]);
    fs::remove_all(folder);
  }

  // A pad's device: a named pipe (outside the devices folder, which it would stir), opened by the
  // wait for reading.
  std::string makePad(const char* name) {
    const fs::path path = folder / name;
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path.string();
  }
};

void feed(int fd) { ASSERT_EQ(write(fd, "x", 1), 1); }

// An endless wait that should end on its own; a watchdog rings the bell after a while, so one
// that would sleep for ever ends as Bell (and the test fails) instead of hanging.
Woke endlessWait(platform::EventWait& wait) {
  std::mutex m;
  std::condition_variable_any done;
  std::jthread watchdog([&](std::stop_token stop) {
    std::unique_lock lock(m);
    if (!done.wait_for(lock, stop, std::chrono::milliseconds(kAtOnce), [] { return false; })) wait.ring();
  });
  const Woke woke = wait.wait(-1);
  watchdog.request_stop();
  watchdog.join();
  wait.wait(0);  // the watchdog's ring, should it have come after all
  return woke;
}

TEST_F(EventWaitTest, EachSourceEndsTheWaitAndIsHeardOnce) {
  platform::EventWait wait(display[0], devices.string());
  ASSERT_TRUE(wait.ready());
  const std::string pad = makePad("event7");
  ASSERT_TRUE(wait.watchPads({pad}));
  const int padWriter = open(pad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(padWriter, 0);

  EXPECT_EQ(wait.wait(kQuiet), Woke::Timeout) << "nothing has stirred yet";

  wait.ring();
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Bell);
  EXPECT_EQ(wait.wait(kQuiet), Woke::Timeout) << "the bell rang once";

  feed(padWriter);
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Pad);
  EXPECT_EQ(endlessWait(wait), Woke::Timeout) << "one look soon after a pad's input";
  EXPECT_EQ(wait.wait(kQuiet), Woke::Timeout) << "the pad's input was read";

  // Xlib reads the display's socket itself: the wait only says it has something.
  feed(display[1]);
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Display);
  close(padWriter);
}

TEST_F(EventWaitTest, ABellRungFromAnotherThreadEndsAWaitUnderWay) {
  platform::EventWait wait(display[0], devices.string());
  std::jthread ringer([&wait] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    wait.ring();
  });
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Bell);
}

TEST_F(EventWaitTest, ADevicePluggedInIsLookedAtAgainOnItsOwn) {
  platform::EventWait wait(display[0], devices.string());
  std::ofstream(devices / "event3").put('\n');
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Devices);
  // SDL hears of the pad from the device manager a little after the folder changes: an endless
  // wait still ends, more than once, for another look.
  EXPECT_EQ(endlessWait(wait), Woke::Timeout);
  EXPECT_EQ(endlessWait(wait), Woke::Timeout);

  fs::remove(devices / "event3");
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Devices) << "a pad pulled out";
}

TEST_F(EventWaitTest, APadPulledOutDoesNotKeepWakingTheLoop) {
  platform::EventWait wait(display[0], devices.string());
  const std::string pad = makePad("event9");
  ASSERT_TRUE(wait.watchPads({pad}));
  const int padWriter = open(pad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(padWriter, 0);
  feed(padWriter);
  close(padWriter);  // the device hangs up, as one pulled out does
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Pad);
  EXPECT_EQ(endlessWait(wait), Woke::Timeout);
  EXPECT_EQ(wait.wait(kQuiet), Woke::Timeout) << "a hung-up device is heard once";
}

TEST_F(EventWaitTest, PadsThatCannotBeOpenedAreRefusedWhole) {
  platform::EventWait wait(display[0], devices.string());
  const std::string pad = makePad("event1");
  EXPECT_FALSE(wait.watchPads({pad, (folder / "event2").string()}));
  EXPECT_TRUE(wait.watchPads({pad}));
}

TEST_F(EventWaitTest, AMachineWithoutADevicesFolderStillWaits) {
  platform::EventWait wait(display[0], (folder / "no-such-folder").string());
  EXPECT_TRUE(wait.ready()) << "no folder, no pads to hear of";
  EXPECT_EQ(wait.wait(kQuiet), Woke::Timeout);
  feed(display[1]);
  EXPECT_EQ(wait.wait(kAtOnce), Woke::Display);
}

TEST_F(EventWaitTest, AFolderThatCannotBeWatchedLeavesTheWaitToSomeoneElse) {
  const fs::path file = folder / "a-file";
  std::ofstream(file).put('\n');
  platform::EventWait wait(display[0], (file / "input").string());  // not a folder: ENOTDIR
  EXPECT_FALSE(wait.ready());
}

}  // namespace

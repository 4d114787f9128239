// The desktop frame loop's sleep between passes. SDL's own wait wakes every 3 s while the
// gamepads' subsystem is open (to look for pads plugged in) and every millisecond while a pad is
// connected (to read it); this one sleeps in one poll() over everything that can bring input:
// the display's connection, a bell that other threads ring, the input devices folder (a pad
// plugged in or pulled out) and the open pads' own device files.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class EventWait {
 public:
  enum class Woke {
    Display,  // the display's connection has something to read
    Bell,     // another thread rang
    Devices,  // an entry of the devices folder came, went or changed
    Pad,      // an open pad's device has input
    Timeout,  // the time asked for passed, or a follow-up look after devices stirred
  };

  // Waits on `displayFd` (not owned) and on `devicesFolder`; a folder that does not exist has no
  // devices to watch.
  EventWait(int displayFd, const std::string& devicesFolder);
  ~EventWait();
  EventWait(const EventWait&) = delete;
  EventWait& operator=(const EventWait&) = delete;

  // Whether the bell and the folder's watch could be set up; without them the caller sleeps in
  // some other way.
  bool ready() const;
  // From any thread: ends the current wait, or the next one at once.
  void ring();
  // Watches these device files from now on (the open pads'); false when one cannot be opened
  // for reading, and then none is watched.
  bool watchPads(const std::vector<std::string>& paths);
  // Sleeps until something above stirs or `timeoutMs` pass (-1: no limit). A device that
  // stirred is looked at again soon after on its own, since SDL reads its own view of it
  // (its copy of the pad's input, the system's news of a pad plugged in) a little later.
  Woke wait(int timeoutMs);

 private:
  using Clock = std::chrono::steady_clock;
  void closePads();
  int timeoutWithLooks(int timeoutMs) const;
  Woke drain(int index, short revents);

  int display_;
  int bell_ = -1;
  int devices_ = -1;
  bool devicesMissing_ = false;
  std::vector<std::string> padPaths_;
  std::vector<int> pads_;
  Clock::time_point deviceLooksUntil_{};        // looks every 100 ms until then
  std::optional<Clock::time_point> padLookAt_;  // one look then
};

}  // namespace platform

#include "event_wait.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

using namespace std::chrono_literals;

// After the devices folder stirs, SDL hears of the new pad from the system's device manager once
// it has set the device up (its permissions first): a look every 100 ms for two seconds.
constexpr auto kDeviceLookEvery = 100ms;
constexpr auto kDeviceLooksFor = 2s;
// A pad's input reaches SDL's reader of the device and ours one after the other: one more look
// soon after ours, in case SDL's copy was not there yet when the frame loop read it.
constexpr auto kPadLookAfter = 10ms;

// Reads everything there is (the descriptor is non-blocking) so that poll() sleeps again.
void readAll(int fd) {
  std::array<std::uint8_t, 4096> sink{};
  while (read(fd, sink.data(), sink.size()) > 0) {
  }
}

void closeIfOpen(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

EventWait::EventWait(int displayFd, const std::string& devicesFolder)
    : display_(displayFd), bell_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  devices_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (devices_ < 0) return;
  if (inotify_add_watch(devices_, devicesFolder.c_str(), IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB) >= 0) return;
  devicesMissing_ = errno == ENOENT;
  closeIfOpen(devices_);
}

EventWait::~EventWait() {
  closePads();
  closeIfOpen(devices_);
  closeIfOpen(bell_);
}

bool EventWait::ready() const { return display_ >= 0 && bell_ >= 0 && (devices_ >= 0 || devicesMissing_); }

void EventWait::ring() {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(bell_, &one, sizeof one);  // full only after 2^64 rings
}

bool EventWait::watchPads(const std::vector<std::string>& paths) {
  if (paths == padPaths_) return true;
  closePads();
  for (const std::string& path : paths) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      closePads();
      return false;
    }
    pads_.push_back(fd);
  }
  padPaths_ = paths;
  return true;
}

void EventWait::closePads() {
  for (int& fd : pads_) closeIfOpen(fd);
  pads_.clear();
  padPaths_.clear();
}

int EventWait::timeoutWithLooks(int timeoutMs) const {
  const Clock::time_point now = Clock::now();
  Clock::duration look = Clock::duration::max();
  if (now < deviceLooksUntil_) look = kDeviceLookEvery;
  if (padLookAt_) look = std::min(look, std::max(*padLookAt_ - now, Clock::duration::zero()));
  if (look == Clock::duration::max()) return timeoutMs;
  const auto lookMs = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(look).count());
  return timeoutMs < 0 ? lookMs : std::min(timeoutMs, lookMs);
}

EventWait::Woke EventWait::drain(int index, short revents) {
  if (index == 0) return Woke::Display;  // Xlib reads its own socket
  if (index == 1) {
    readAll(bell_);
    return Woke::Bell;
  }
  if (index == 2) {
    readAll(devices_);
    deviceLooksUntil_ = Clock::now() + kDeviceLooksFor;
    return Woke::Devices;
  }
  int& pad = pads_[static_cast<std::size_t>(index - 3)];
  readAll(pad);
  // A pad pulled out leaves its device hung up, which poll() would report without end; SDL
  // closes the pad in a moment, and the list of pads changes with it.
  if (revents & (POLLHUP | POLLERR | POLLNVAL)) closeIfOpen(pad);
  if (!padLookAt_) padLookAt_ = Clock::now() + kPadLookAfter;
  return Woke::Pad;
}

EventWait::Woke EventWait::wait(int timeoutMs) {
  std::vector<pollfd> fds{{display_, POLLIN, 0}, {bell_, POLLIN, 0}, {devices_, POLLIN, 0}};
  for (int fd : pads_) fds.push_back({fd, POLLIN, 0});
  const int ready = poll(fds.data(), fds.size(), timeoutWithLooks(timeoutMs));
  if (padLookAt_ && Clock::now() >= *padLookAt_) padLookAt_.reset();
  // A signal (the quit SDL makes of SIGTERM) ends the wait as if the display had spoken.
  if (ready < 0) return Woke::Display;
  if (ready == 0) return Woke::Timeout;
  Woke first = Woke::Timeout;
  for (std::size_t i = fds.size(); i-- > 0;) {
    if (fds[i].revents != 0) first = drain(static_cast<int>(i), fds[i].revents);
  }
  return first;
}

}  // namespace platform

#include "loop_sleep.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "gamepads.h"

namespace platform {
namespace {

// Whole milliseconds, at least one; -1 for an endless time.
int millisecondsOf(double seconds) {
  if (std::isinf(seconds)) return -1;
  return static_cast<int>(std::clamp(std::ceil(seconds * 1000), 1.0, static_cast<double>(std::numeric_limits<int>::max())));
}

void sleepInSdl(int ms) {
  if (ms < 0) SDL_WaitEvent(nullptr);
  else SDL_WaitEventTimeout(nullptr, ms);
}

// Whether SDL's queue holds an event for the game (SDL's own marker of a finished poll aside).
bool sdlEventWaiting() {
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_POLLSENTINEL - 1) || SDL_HasEvents(SDL_POLLSENTINEL + 1, SDL_LASTEVENT);
}

}  // namespace

LoopSleep::LoopSleep(const X11Connection* x11) : x11_(x11) {
  if (!x11_) return;
  wait_ = std::make_unique<EventWait>(x11_->fd(), "/dev/input");
  if (!wait_->ready()) wait_.reset();
}

void LoopSleep::sleep(double seconds) {
  const int ms = millisecondsOf(seconds);
  const std::optional<std::vector<std::string>> pads = openPadDevices();
  if (!wait_ || !pads || !wait_->watchPads(*pads)) {
    sleepInSdl(ms);
    return;
  }
  // What SDL and Xlib have already read would never wake poll(): take it first.
  SDL_PumpEvents();
  if (sdlEventWaiting() || x11_->flushAndCheckQueue()) return;
  wait_->wait(ms);
}

void LoopSleep::ring() {
  if (wait_) wait_->ring();
}

}  // namespace platform

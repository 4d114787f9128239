// The desktop frame loop's sleep between passes: on the engine's own wait (event_wait.h) when the
// window is an X window and every open pad has a device file to watch; on SDL's otherwise.
#pragma once

#include <memory>

#include "event_wait.h"
#include "x11_window.h"

namespace platform {

class LoopSleep {
 public:
  // `x11`: the window's X connection, nullptr when it is no X window; it outlives the sleep.
  explicit LoopSleep(const X11Connection* x11);

  // Sleeps until an event arrives or `seconds` pass (an endless `seconds`: until an event).
  void sleep(double seconds);
  // From any thread: ends the sleep, or the next one at once.
  void ring();

 private:
  const X11Connection* x11_;
  std::unique_ptr<EventWait> wait_;
};

}  // namespace platform

// The engine's side of a later start's call to bring the window forward (platform/core/
// raise_call.h): the listener's thread wakes the frame loop with a kRaiseCalled event, and the
// loop, which alone may touch the window, brings it forward.
#pragma once

#include "engine_events.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/raise_call.h"

namespace platform {

// Takes calls of later starts on `folder` (EngineOptions::secondStartFolder). The answer is yes
// for an X window, where a program may ask for its own window to come forward; elsewhere (no
// window, or Wayland, which lets no program do it unasked) the caller hears no and tells the
// player itself. Logs why when nothing can listen.
std::unique_ptr<RaiseCallListener> listenForRaiseCalls(const std::string& folder, bool xWindow);

// On kRaiseCalled: brings the window forward (restored first when minimised) where it can, and
// logs the call.
void answerRaiseCall();

}  // namespace platform

/*
 * Passes a later start's call from the listener's callback to the frame loop as an SDL event, and
 * answers it there.
 */
#include "raise_calls.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "frame_pass.h"

namespace platform {

std::unique_ptr<RaiseCallListener> listenForRaiseCalls(const std::string& folder, bool xWindow) {
  auto listener = std::make_unique<RaiseCallListener>(folder, xWindow, [] {
    SDL_Event called{};
    called.type = kRaiseCalled;
    SDL_PushEvent(&called);
    // Woken only after the push, so the loop finds the event when it looks.
    wakeFrameLoop();
  });
  if (!listener->listening()) log("a later start cannot call this game to the front: " + listener->reason());
  return listener;
}

void answerRaiseCall() {
  EngineState& s = engineState();
  // An event with no call left to take does nothing.
  if (!s.raiseCalls || !s.raiseCalls->takeCall()) return;
  if (!s.x11) {
    log("a second start called: this window cannot be brought forward here");
    return;
  }
  if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(s.window);
  SDL_RaiseWindow(s.window);
  log("a second start called: window brought forward");
  requestFrame();
}

}  // namespace platform

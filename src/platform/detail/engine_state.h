// The SDL objects the engine owns while it runs (internal to src/platform).
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/core/geometry.h"

#include "cached_layer.h"
#include "x11_window.h"
#ifndef __EMSCRIPTEN__
#include "loop_sleep.h"
#endif

namespace platform {

struct EngineState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Color paper;
  bool running = false;
  bool quit = false;
  int presentedFrames = 0;  // counted up to the second, after which the input and sound devices open
  std::string presentedScene;  // the scene the last presented frame showed
  bool focused = true;  // the window has the focus and the app is in the foreground
  Uint64 startCounter = 0;
  CachedLayer layer;  // the still part of the last frame
  std::optional<X11Connection> x11;  // when the window is an X window
#ifndef __EMSCRIPTEN__
  std::unique_ptr<LoopSleep> sleep;  // the frame loop's sleep between passes
#endif
};

EngineState& engineState();

// Seconds since the engine started, from the performance counter.
double secondsSinceStart();

// Reads the window and render output sizes into the layout's WindowSize.
void refreshWindowSize();

}  // namespace platform

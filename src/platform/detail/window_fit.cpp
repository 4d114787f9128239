#include "window_fit.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"

#include "engine_state.h"

namespace platform {
namespace {

std::string sizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Where no window manager acts on the window, SDL's idea of its size is corrected to the X
// server's.
void agreeWithTheXServer(SDL_Window* window, const X11Connection& x11) {
  const std::optional<X11WindowFacts> facts = x11.facts();
  if (!facts || facts->managed || facts->width <= 0 || facts->height <= 0) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  if (width == facts->width && height == facts->height) return;
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window, 0);
    log("fullscreen needs a window manager; the window keeps its size " + sizeText(facts->width, facts->height));
  }
  SDL_SetWindowSize(window, facts->width, facts->height);
}

}  // namespace

void settleWindowSize() {
  EngineState& s = engineState();
  if (s.window && s.x11) agreeWithTheXServer(s.window, *s.x11);
  refreshWindowSize();
}

}  // namespace platform

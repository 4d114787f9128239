#include "window_fit.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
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

// The window's size in points and the largest whose pixels the renderer's largest texture holds.
struct WindowRoom {
  int width = 0, height = 0;
  int largestWidth = 0, largestHeight = 0;
};

std::optional<WindowRoom> roomOf(const EngineState& s) {
  int width = 0, height = 0, pixelsWide = 0, pixelsHigh = 0;
  SDL_GetWindowSize(s.window, &width, &height);
  SDL_GetRendererOutputSize(s.renderer, &pixelsWide, &pixelsHigh);
  if (width <= 0 || height <= 0 || pixelsWide <= 0 || pixelsHigh <= 0) return std::nullopt;
  const auto points = [](int bound, int points, int pixels) {
    return static_cast<int>(static_cast<long long>(bound) * points / pixels);
  };
  return WindowRoom{width, height, points(s.largestTexture.width, width, pixelsWide),
                    points(s.largestTexture.height, height, pixelsHigh)};
}

// A window whose pixels would outgrow the renderer's largest texture (a window manager refuses
// that, told by the maximum size; a tool resizing a window no manager looks after does not) takes
// the largest size within it. Fullscreen, it keeps the display's size, as SDL does.
void keepWithinTheLargestTexture(const EngineState& s) {
  const std::optional<WindowRoom> room = roomOf(s);
  if (!room || (room->width <= room->largestWidth && room->height <= room->largestHeight)) return;
  if (SDL_GetWindowFlags(s.window) & SDL_WINDOW_FULLSCREEN) return;
  const int width = std::min(room->width, room->largestWidth), height = std::min(room->height, room->largestHeight);
  SDL_SetWindowSize(s.window, width, height);
  log("the window's " + sizeText(room->width, room->height) + " is more than the largest texture, " +
      sizeText(s.largestTexture.width, s.largestTexture.height) + ": it keeps " + sizeText(width, height));
}

}  // namespace

void limitWindowToTheLargestTexture() {
  const EngineState& s = engineState();
  if (!s.window || !s.renderer) return;
  if (const std::optional<WindowRoom> room = roomOf(s)) {
    SDL_SetWindowMaximumSize(s.window, room->largestWidth, room->largestHeight);
  }
}

void settleWindowSize() {
  EngineState& s = engineState();
  if (s.window && s.x11) agreeWithTheXServer(s.window, *s.x11);
  if (s.window && s.renderer) keepWithinTheLargestTexture(s);
  refreshWindowSize();
}

}  // namespace platform

// The tap slop of the window's screen. A browser's window pixels are CSS pixels already; on the
// desktop SDL tells the density of the screen the window is on.
#include <SDL.h>

#include <algorithm>

#include "platform/input.h"

#include "engine_state.h"
#include "tap_slop.h"
#include "window_size.h"

namespace platform {
namespace {

constexpr float kCssPixelsPerInch = 96;
constexpr float kLargestScale = 8;

float screenDotsPerInch() {
#ifdef __EMSCRIPTEN__
  return 0;
#else
  const EngineState* engine = currentEngine();
  const int display = engine && engine->window ? SDL_GetWindowDisplayIndex(engine->window) : -1;
  float dots = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &dots, nullptr, nullptr) != 0) return 0;
  return dots;
#endif
}

}  // namespace

float windowPixelsPerCssPixel(float dotsPerInch, float pixelRatio) {
  if (!(dotsPerInch > 0) || !(pixelRatio > 0)) return 1;
  return std::clamp(dotsPerInch / pixelRatio / kCssPixelsPerInch, 1.0f, kLargestScale);
}

float tapSlop() {
  return kTapSlopCssPixels * windowPixelsPerCssPixel(screenDotsPerInch(), windowSizeInPoints().pixelRatio);
}

}  // namespace platform

/*
 * Picks the pixel size for a text under the player's text scale. It answers from the engine's kept
 * fits where it can; otherwise it lays the text out at falling sizes until one fits, and keeps the
 * result.
 */
#include "text_size.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine_state.h"
#include "text_fits.h"
#include "texture_cache.h"

namespace platform {

namespace {

// The steps from the full scale down to the text's own size.
constexpr int kFitSteps = 10;

bool fits(const UiText& text, int pixels, float boxWidth, float boxHeight, int baseLines) {
  const int wrap = text.wrap ? static_cast<int>(std::lround(boxWidth)) : 0;
  const TextBlock block = textBlock(text.text, *text.font, pixels, text.bold, wrap);
  // One pixel over is let pass, here and in the height. A text that takes no more lines than at
  // its base size passes without a look at its height.
  if (static_cast<float>(block.width) > boxWidth + 1) return false;
  if (block.lines <= baseLines) return true;
  return static_cast<float>(block.height) <= boxHeight + 1;
}

// The largest of the sizes from base x scale down to the base that fits, measured.
int measuredFit(const UiText& text, int basePixels, float boxWidth, float boxHeight, float scale) {
  const int wrap = text.wrap ? static_cast<int>(std::lround(boxWidth)) : 0;
  const int baseLines = textBlock(text.text, *text.font, basePixels, text.bold, wrap).lines;
  for (int step = 0; step < kFitSteps; ++step) {
    // With base 20 and scale 1.5 the steps try 30, 29, 28 and so on down to 21; the base itself is
    // the fallback below, returned even if it does not fit.
    const float s = scale - (scale - 1) * static_cast<float>(step) / kFitSteps;
    const int pixels = static_cast<int>(std::lround(static_cast<float>(basePixels) * s));
    if (fits(text, pixels, boxWidth, boxHeight, baseLines)) return pixels;
  }
  return basePixels;
}

}  // namespace

void setTextScale(float scale) {
  if (EngineState* engine = currentEngine()) {
    engine->textScale = std::max(scale, 1.0f);
    engine->frameRequested = true;
  }
}

float textScale() {
  const EngineState* engine = currentEngine();
  return engine ? engine->textScale : 1;
}

int fittedTextPixels(const UiText& text, int basePixels, float boxWidth, float boxHeight) {
  const float scale = textScale();
  // Without an engine the scale is 1, so this returns before engineState() is reached; the font is
  // checked before it is dereferenced below.
  if (scale <= 1 || !text.followsTextSize || !text.font || text.text.empty()) return basePixels;
  const TextFitView fit{text.text, text.font->facePath(text.bold), text.font->faceIndex(), basePixels, text.bold,
                        text.wrap, boxWidth, boxHeight, scale};
  TextFits& fits = engineState().textFits;
  if (const std::optional<int> kept = fits.find(fit)) return *kept;
  const int pixels = measuredFit(text, basePixels, boxWidth, boxHeight, scale);
  fits.keep(fit, pixels);
  return pixels;
}

}  // namespace platform

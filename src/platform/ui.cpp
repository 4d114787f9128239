/*
 * Works out the widgets' sizes, scroll positions and scale animations, and measures their text.
 * Three units meet here: uiScale() leads from reference units to window pixels, and the window's
 * pixelRatio from those to output pixels. Scroll limits are computed from the object tree when
 * asked for, while shownFontSize() reads what the last layout pass stored. An animation keeps no
 * running state but its start time, from which factor() derives the scale.
 */
#include "platform/ui.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/clock.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "text_size.h"
#include "texture_cache.h"
#include "ui_layout.h"
#include "window_size.h"

namespace platform {

void UiRect::place(Vec2 anchor, Vec2 pos, Vec2 sz) {
  anchorMin = anchor;
  anchorMax = anchor;
  position = pos;
  size = sz;
}

// The anchor box is the whole parent and size is added to it, hence the negative size: margin 10
// in a parent 200 wide gives 200 - 20 = 180, centred.
void UiRect::stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  position = {};
  size = {-2 * margin, -2 * margin};
}

float GridLayout::contentHeight() const {
  int count = 0;
  for (size_t i = 0; i < object().childCount(); ++i) {
    const SceneObject* c = object().child(i);
    if (c->activeSelf() && !c->destroyed()) ++count;
  }
  int cols = std::max(columns, 1);
  // Rounds up: 7 children in 5 columns give (7 + 4) / 5 = 2 rows, and no children give 0.
  int rows = (count + cols - 1) / cols;
  return rows * cellSize.y + std::max(rows - 1, 0) * spacing.y + 2 * padding;
}

float ScrollView::viewportHeight() const { return layoutRectOf(object()).h; }

float ScrollView::contentHeight() const {
  if (!content) return 0;
  if (const auto* grid = content->get<GridLayout>()) return grid->contentHeight();
  const auto* rect = content->get<UiRect>();
  return rect ? rect->size.y : 0;
}

void ScrollView::setOffset(float o) {
  offset_ = std::clamp(o, 0.0f, maxOffset());
  requestFrame();
}

float ScrollView::verticalNormalizedPosition() const {
  float max = maxOffset();
  // Offset 100 of at most 400 gives 0.75; the test also avoids dividing by zero.
  return max > 0 ? 1 - offset_ / max : 1;
}


namespace {
constexpr float kPopLength = 0.25f;
constexpr float kPulsePeriod = 1.2f;
constexpr float kWaveLength = 0.3f;

// Ease-out with a slight overshoot past the end value.
float easeOutBack(float u) {
  // The curve is 0 at u = 0 and 1 at u = 1, with a peak of about 1.1 near u = 0.58.
  constexpr float c1 = 1.70158f, c3 = c1 + 1;
  float v = u - 1;
  return 1 + c3 * v * v * v + c1 * v * v;
}
}  // namespace

void setReducedMotion(bool reduced) {
  if (EngineState* engine = currentEngine()) {
    engine->reducedMotion = reduced;
    engine->frameRequested = true;
  }
}

bool reducedMotion() {
  const EngineState* engine = currentEngine();
  return engine && engine->reducedMotion;
}

bool Animator::playing() const {
  if (!isActiveAndEnabled() || reducedMotion()) return false;
  float t = gameTime() - startedAt;
  switch (clip) {
    case Clip::Pop: return t < kPopLength;
    case Clip::Pulse: return true;
    // The delay counts as playing, although factor() is still 1 then.
    case Clip::Wave: return t < delay + kWaveLength;
  }
  return false;
}

float Animator::factor() const {
  if (!isActiveAndEnabled() || reducedMotion()) return 1;
  float t = std::max(gameTime() - startedAt, 0.0f);
  constexpr float pi = std::numbers::pi_v<float>;
  switch (clip) {
    case Clip::Pop: return t >= kPopLength ? 1 : 0.85f + 0.15f * easeOutBack(t / kPopLength);
    // 1 - cos runs from 0 to 2, so the factor peaks at 1.06 half a period in, at 0.6 s.
    case Clip::Pulse: return 1 + 0.03f * (1 - std::cos(2 * pi * t / kPulsePeriod));
    case Clip::Wave: {
      float u = (t - delay) / kWaveLength;
      return u <= 0 || u >= 1 ? 1 : 1 + 0.12f * std::sin(pi * u);
    }
  }
  return 1;
}

void Animator::enabledChanged() {
  if (!isActiveAndEnabled()) return;
  startedAt = gameTime();
  requestFrame();
}

SceneObject& createUiObject(std::string name, SceneObject* parent, int sortOrder) {
  SceneObject& o = createObject(std::move(name), parent);
  o.add<UiRect>();
  if (!parent) o.add<UiCanvas>().sortOrder = sortOrder;
  return o;
}

Vec2 textBlockSize(const UiText& text, float width, float pixelsPerUnit) {
  if (!text.font) return {};
  // Measured in output pixels, as the renderer draws it.
  const float ratio = windowSizeInPoints().pixelRatio;
  const float scale = text.followsTextSize ? textScale() : 1;
  // Font size 32 at text scale 1.25, 1.5 window pixels per unit and ratio 2 gives 120 output
  // pixels.
  const int px = static_cast<int>(std::lround(text.fontSize * scale * pixelsPerUnit * ratio));
  const int wrap = text.wrap ? static_cast<int>(std::lround(width * ratio)) : 0;
  const TextBlock block = textBlock(text.text, *text.font, px, text.bold, wrap);
  return {static_cast<float>(block.width) / ratio, static_cast<float>(block.height) / ratio};
}

float shownFontSize(const SceneObject& object) {
  const auto* text = object.get<UiText>();
  const auto* rect = object.get<UiRect>();
  if (!text || !rect) return 0;
  const float ratio = windowSizeInPoints().pixelRatio;
  // A mirrored object has a negative scale, but its text still needs a positive size.
  const float pixelsPerUnit = uiScale() * ratio * std::fabs(rect->drawScale.y);
  if (pixelsPerUnit <= 0) return 0;
  const Rect box = rect->screenRect();
  const int base = static_cast<int>(std::lround(text->fontSize * pixelsPerUnit));
  return static_cast<float>(fittedTextPixels(*text, base, box.w * ratio, box.h * ratio)) / pixelsPerUnit;
}

float uiScale() {
  WindowSize w = windowSizeInPoints();
  // The smaller ratio lets the whole reference canvas fit: 1920 x 1200 gives min(1.5, 1.67) = 1.5.
  return std::min(w.width / kReferenceWidth, w.height / kReferenceHeight);
}

Vec2 windowPoints() {
  WindowSize w = windowSizeInPoints();
  return {w.width, w.height};
}

}  // namespace platform

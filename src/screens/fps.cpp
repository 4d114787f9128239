/*
 * Shows the average frame rate over each stretch of at least f_UpdateInterval, counting frames
 * only while Show has switched it on.
 */
#include "screens/fps.h"

#include <cstdio>

#include "platform/core/clock.h"
#include "platform/engine.h"

std::string FPS::formatRate(float fps) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "FPS:%.2f", fps);
  return buf;
}

void FPS::awake() {
  fps_text = object().getInChildren<platform::UiText>(true);
  need_update = false;
  if (!fps_text) return;
  fps_text->object().setActive(false);
  if (auto* image = object().get<platform::UiImage>()) image->color = {1, 1, 1, 0};
}

void FPS::Show() {
  if (need_update) {
    need_update = false;
    f_Fps = 0;
    if (fps_text) fps_text->object().setActive(false);
  } else {
    need_update = true;
    if (fps_text) fps_text->object().setActive(true);
  }
  // Restarts the count and the clock, so the time spent switched off does not lower the first
  // rate.
  reset();
}

void FPS::reset() {
  i_Frames = 0;
  f_LastInterval = platform::realTime();
}

void FPS::update() {
  if (!need_update || !fps_text) return;
  ++i_Frames;
  const double now = platform::realTime();
  if (now > f_LastInterval + f_UpdateInterval) {
    // Divides by the time really passed, not the nominal interval: 33 frames in 0.55 seconds give
    // 60.
    f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
    i_Frames = 0;
    f_LastInterval = now;
  }
  fps_text->text = formatRate(f_Fps);
  // The counter has to keep frames coming to measure them.
  platform::requestFrame();
}

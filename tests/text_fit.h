// Whether the texts of the screen in view fit their rects under the player's text size, measured
// as the renderer draws them: shared by the tests of the screens that lay texts out.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

namespace text_fit {

// The size of `text`'s block (its lines as wrapped to `width` window points) and of one of its
// lines, drawn at `size` as the renderer draws it.
struct Measured {
  float height;
  float lineHeight;
  float width;
  int lines() const { return static_cast<int>(std::lround(height / lineHeight)); }
};

inline Measured measure(platform::UiText& text, float size, float width) {
  const platform::UiText own = text;
  const float pixelsPerUnit = platform::uiScale() * std::fabs(text.object().get<platform::UiRect>()->drawScale.y);
  text.fontSize = size;
  text.followsTextSize = false;
  const platform::Vec2 block = platform::textBlockSize(text, width, pixelsPerUnit);
  text.text = "M";
  const float line = platform::textBlockSize(text, width, pixelsPerUnit).y;
  text = own;
  return {block.y, line, block.x};
}

struct FitCount {
  int texts = 0;
  int grown = 0;
};

// Every active text of the screen, drawn at its size under the text size `scale`: no wider than
// its rect, and in no more lines than at its own size unless its rect holds them. Counts the
// texts and those drawn larger than their own size.
inline FitCount expectEveryTextFits(float scale) {
  FitCount count;
  for (platform::UiText* text : platform::findAll<platform::UiText>()) {
    platform::SceneObject& object = text->object();
    if (!object.activeInHierarchy() || text->text.empty() || !text->font) continue;
    const float shown = platform::shownFontSize(object);
    const auto& rect = *object.get<platform::UiRect>();
    const platform::Rect box = rect.screenRect();
    if (box.w <= 0) continue;
    ++count.texts;
    if (!text->followsTextSize) {
      EXPECT_FLOAT_EQ(shown, text->fontSize) << object.name();
      continue;
    }
    // Sizes are whole pixels, rounded before and after the scale: two pixels either way.
    const float pixel = 2 / (platform::uiScale() * std::fabs(rect.drawScale.y));
    EXPECT_GE(shown, text->fontSize - pixel) << object.name();
    EXPECT_LE(shown, text->fontSize * scale + pixel) << object.name();
    if (shown > text->fontSize + pixel) ++count.grown;
    const Measured at = measure(*text, shown, box.w), own = measure(*text, text->fontSize, box.w);
    const std::string what = object.name() + " \"" + text->text + "\"";
    EXPECT_LE(at.width, box.w + 1) << what;
    const int held = static_cast<int>((box.h + 1) / at.lineHeight);
    EXPECT_LE(at.lines(), std::max(own.lines(), held)) << what;
  }
  return count;
}

// Every active text of the screen drawn whole inside its rect at the size it is shown: its lines no
// wider, and together no taller, or a single line's letters no taller (a pixel is rounding).
inline void expectEveryTextInsideItsRect() {
  for (platform::UiText* text : platform::findAll<platform::UiText>()) {
    platform::SceneObject& object = text->object();
    if (!object.activeInHierarchy() || text->text.empty() || !text->font) continue;
    const platform::Rect box = object.get<platform::UiRect>()->screenRect();
    const float size = platform::shownFontSize(object);
    const Measured shown = measure(*text, size, box.w);
    const std::string what = object.name() + " \"" + text->text + "\"";
    EXPECT_LE(shown.width, box.w + 1) << what;
    // One line may stand in its leading beyond the rect, as the engine lets it; not its letters.
    const float letters = size * platform::uiScale() * std::fabs(object.get<platform::UiRect>()->drawScale.y);
    EXPECT_LE(shown.lines() > 1 ? shown.height : letters, box.h + 1) << what;
  }
}

}  // namespace text_fit

#include "screens/scroll_bar.h"

#include <algorithm>

namespace {

// A thumb never shrinks below this, so a long list still shows a bar one can see.
constexpr float kMinThumb = 40;

}  // namespace

std::optional<ScrollBar::Thumb> ScrollBar::thumbFor(float contentHeight, float viewHeight, float offset,
                                                    float trackHeight, float minHeight) {
  if (contentHeight <= viewHeight || viewHeight <= 0 || trackHeight <= 0) return std::nullopt;
  const float height = std::clamp(trackHeight * viewHeight / contentHeight, std::min(minHeight, trackHeight),
                                  trackHeight);
  const float share = std::clamp(offset / (contentHeight - viewHeight), 0.0f, 1.0f);
  return Thumb{share * (trackHeight - height), height};
}

void ScrollBar::update() {
  if (!view || !track || !thumb) return;
  auto* trackRect = track->get<platform::UiRect>();
  auto* thumbRect = thumb->get<platform::UiRect>();
  if (!trackRect || !thumbRect) return;
  const std::optional<Thumb> shown =
      thumbFor(view->contentHeight(), view->viewportHeight(), view->offset(), trackRect->size.y, kMinThumb);
  track->setActive(shown.has_value());
  if (!shown) return;
  thumbRect->anchorMin = thumbRect->anchorMax = {0.5f, 1};
  thumbRect->pivot = {0.5f, 1};
  thumbRect->position = {0, -shown->top};
  thumbRect->size = {trackRect->size.x, shown->height};
}

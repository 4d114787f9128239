/*
 * Each frame update reads the list's heights and offset, has thumbFor turn them into a place and a
 * height, and writes those into the thumb's rectangle. Nothing flows back to the list.
 * addScrollBar builds the objects and sets the three pointers without which update does nothing.
 */
#include "screens/scroll_bar.h"

#include <algorithm>

#include "kit/scene_kit.h"

namespace {

// A thumb never shrinks below this, so a long list still shows a bar one can see.
constexpr float kMinThumb = 40;

}  // namespace

std::optional<ScrollBar::Thumb> ScrollBar::thumbFor(float contentHeight, float viewHeight, float offset,
                                                    float trackHeight, float minHeight) {
  // Past this test contentHeight - viewHeight is above zero, so the division below is sound.
  if (contentHeight <= viewHeight || viewHeight <= 0 || trackHeight <= 0) return std::nullopt;
  // A list of 1000 in a view of 200 on a track of 200 gives 40. The lower bound is cut to the
  // track's height because std::clamp needs it no greater than the upper one.
  const float height = std::clamp(trackHeight * viewHeight / contentHeight, std::min(minHeight, trackHeight),
                                  trackHeight);
  // An offset beyond either end counts as that end, so the thumb stays on the track.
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
  // The anchor is the track's top and y grows upward, so a distance down is negative.
  thumbRect->position = {0, -shown->top};
  thumbRect->size = {trackRect->size.x, shown->height};
}

platform::SceneObject& addScrollBar(platform::SceneObject& parent, platform::ScrollView& view, float width) {
  const platform::Color shade = kit::palette::kTextSecondary;
  platform::UiImage& track = kit::image(parent, "ScrollBar", nullptr, kit::anchor::kTopLeft, {0, 0}, {0, 0});
  track.fill = true;
  track.color = {shade.r, shade.g, shade.b, 0.15f};
  track.cornerRadius = width / 2;
  platform::UiImage& thumb = kit::image(track.object(), "Thumb", nullptr, kit::anchor::kTop, {0, 0}, {0, 0});
  thumb.fill = true;
  thumb.color = {shade.r, shade.g, shade.b, 0.6f};
  thumb.cornerRadius = width / 2;
  // The behaviour sits on the parent, so hiding the track does not hide the object it runs on.
  auto& bar = parent.add<ScrollBar>();
  bar.view = &view;
  bar.track = &track.object();
  bar.thumb = &thumb.object();
  return track.object();
}

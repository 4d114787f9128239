// A scroll bar beside a scrolling list: a track as tall as the list's view and a thumb whose
// height is the share of the list in view and whose place is how far the list is scrolled. Hidden
// while the whole list fits. It only shows; the list itself takes the finger and the wheel.
#pragma once

#include <optional>

#include "platform/scene.h"
#include "platform/ui.h"

class ScrollBar : public platform::Behaviour {
 public:
  platform::ScrollView* view = nullptr;
  platform::SceneObject* track = nullptr;  // the bar's object; hidden while the list fits
  platform::SceneObject* thumb = nullptr;  // a child of the track, anchored at its top

  struct Thumb {
    float top;     // from the track's top
    float height;
  };
  // The thumb on a track of `trackHeight` for a list of `contentHeight` seen through a view of
  // `viewHeight` scrolled by `offset`; at least `minHeight` tall (or the track's height, if less);
  // none when the list fits.
  static std::optional<Thumb> thumbFor(float contentHeight, float viewHeight, float offset, float trackHeight,
                                       float minHeight);

  void update() override;
};

// Builds a bar of `width` for `view` under `parent`: a faint rounded track named "ScrollBar" with a
// darker thumb, and the ScrollBar on `parent` that moves them. Returns the track for the layout
// to place.
platform::SceneObject& addScrollBar(platform::SceneObject& parent, platform::ScrollView& view, float width);

// The top row of a menu screen: the back button in its corner and the bold title across the rest
// of the row, laid out for the window's shape.
#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/screen_shape.h"

namespace scenes {

struct ScreenTop {
  platform::SceneObject* back = nullptr;
  platform::UiText* title = nullptr;
};

// The back button ("BackButton", calling `onBack`) and the title ("Title", its text left to the
// screen) under `frame`.
ScreenTop screenTop(platform::SceneObject& frame, std::function<void()> onBack);

// Places the row for `shape`: the back button at its touch size in the corner, the title between
// it and its mirror image at the other edge. Returns where the room under the row starts, from
// the frame's top.
float placeScreenTop(const ScreenTop& top, const ScreenShape& shape);

// The left edge of the room beside the back button, from the frame's left.
float besideBackButton(const ScreenShape& shape);

}  // namespace scenes

// The window's shape as the menu screens lay out for it. A window taller than wide is portrait:
// its screens are designed on a canvas 720 units wide (as wide as the landscape canvas is high),
// so a control keeps the same size in window points whichever way a phone is held. A landscape
// window keeps the 1280 x 720 reference canvas. Each screen puts its content in a frame that
// covers the window, measured in these design units and scaled to reference units.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene.h"

namespace scenes {

struct ScreenShape {
  bool portrait = false;
  platform::Vec2 size{1280, 720};  // the window in design units
  float unit = 1;                  // reference units per design unit
  float pointsPerUnit = 1;         // window points per design unit

  // The side a touch target of `side` design units takes: large enough that its picture shows
  // at least 48 window points (about 9 mm on a phone), so on a small window it grows.
  float touch(float side) const;
};

// The shape of a window of `width` x `height` (any unit: only the ratio counts) whose reference
// canvas is drawn at `pointsPerReference` window points per reference unit.
ScreenShape screenShapeFor(float width, float height, float pointsPerReference);
// The shape of the game's window now.
ScreenShape currentScreenShape();

// A frame under `canvas` covering the window, fitted to the current shape.
platform::SceneObject& shapedFrame(platform::SceneObject& canvas);
// Sizes and scales `frame` for `shape`.
void fitFrame(platform::SceneObject& frame, const ScreenShape& shape);

}  // namespace scenes

#include "scenes/screen_shape.h"

#include <algorithm>
#include <cmath>

#include "kit/scene_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace scenes {
namespace {

// The width of the portrait design canvas: the landscape canvas's height.
constexpr float kPortraitWidth = platform::kReferenceHeight;
// A target is seen at 48 window points or more: its picture covers 90 % of its box, the rest is
// its soft shadow.
constexpr float kMinTouchPoints = 48 / 0.9f;

}  // namespace

float ScreenShape::touch(float side) const {
  // Whole design units, so rounding never leaves a target a hair short of the minimum.
  return pointsPerUnit > 0 ? std::max(side, std::ceil(kMinTouchPoints / pointsPerUnit)) : side;
}

ScreenShape screenShapeFor(float width, float height, float pointsPerReference) {
  ScreenShape shape;
  if (width <= 0 || height <= 0) return shape;
  // The reference canvas covers the window: its short side is the reference's (see platform/ui.h).
  const float aspect = width / height;
  const platform::Vec2 canvas =
      aspect > platform::kReferenceWidth / platform::kReferenceHeight
          ? platform::Vec2{platform::kReferenceHeight * aspect, platform::kReferenceHeight}
          : platform::Vec2{platform::kReferenceWidth, platform::kReferenceWidth / aspect};
  shape.portrait = height > width;
  shape.unit = shape.portrait ? canvas.x / kPortraitWidth : 1;
  shape.size = {canvas.x / shape.unit, canvas.y / shape.unit};
  shape.pointsPerUnit = pointsPerReference * shape.unit;
  return shape;
}

ScreenShape currentScreenShape() {
  return screenShapeFor(static_cast<float>(platform::windowWidth()), static_cast<float>(platform::windowHeight()),
                        platform::uiScale());
}

platform::SceneObject& shapedFrame(platform::SceneObject& canvas) {
  platform::SceneObject& frame = kit::panel(canvas, "Frame", kit::anchor::kCenter, {0, 0}, {0, 0});
  fitFrame(frame, currentScreenShape());
  return frame;
}

void fitFrame(platform::SceneObject& frame, const ScreenShape& shape) {
  frame.get<platform::UiRect>()->size = shape.size;
  frame.setScale({shape.unit, shape.unit, 1});
}

}  // namespace scenes

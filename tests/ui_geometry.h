// Geometry checks shared by the tests that lay screens out at many window shapes: where a named UI
// object is on screen, whether two rectangles share an area, whether one stays inside another.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace ui_geometry {

// A tenth of a point either way is rounding.
inline constexpr float kSlack = 0.1f;

inline platform::Rect rectOf(const platform::SceneObject& object) {
  return object.get<platform::UiRect>()->screenRect();
}

inline platform::Rect rectOf(const std::string& name) {
  const platform::SceneObject* object = platform::findObject(name);
  EXPECT_NE(object, nullptr) << name;
  return object ? rectOf(*object) : platform::Rect{};
}

// Touching edges are fine; a shared area is not.
inline bool overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

inline bool inside(const platform::Rect& inner, const platform::Rect& outer) {
  return inner.x + kSlack >= outer.x && inner.y + kSlack >= outer.y && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

// The whole window, in the points the UI is laid out in.
inline platform::Rect windowRect() {
  const platform::Vec2 points = platform::windowPoints();
  return {0, 0, points.x, points.y};
}

}  // namespace ui_geometry

// The UI layout pass: rects of every canvas's objects for the current window, in draw order.
#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/scene.h"

namespace platform {

// The last layout pass of the running engine (a member of its state): its scale, the canvas
// height it laid out for, and the UI objects in draw order.
struct LayoutPass {
  float scale = 1;
  float canvasHeight = 720;
  std::vector<SceneObject*> order;
};

// Lays out every active canvas and returns its UI objects in draw order (canvases by sortOrder,
// then creation; inside a canvas parents before children, siblings in order).
const std::vector<SceneObject*>& layoutUi();

// The object's rect in canvas reference units, computed from its ancestors now (for code that
// asks before the frame's layout pass ran).
Rect layoutRectOf(const SceneObject& o);

// The rect of a child inside its parent's rect, by its UiRect's anchors, pivot, position, size.
class UiRect;
Rect childRect(const Rect& parent, const UiRect& r);

}  // namespace platform

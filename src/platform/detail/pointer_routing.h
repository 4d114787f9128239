// Delivers pointer events: the UI first (buttons, raycast targets, scroll views), otherwise the
// front-most world object under the pointer. Drag and release go to whatever got the press; a
// press of the world released within the tap slop is also this frame's tap.
#pragma once

#include "platform/scene.h"

#include "input_queue.h"

namespace platform {

// The press being routed (a member of the running engine's state).
struct PointerPress {
  bool active = false;
  bool ui = false;
  SceneObject* target = nullptr;
  SceneObject* scrollObject = nullptr;
  Vec2 start{};
  bool scrolling = false;
  float scrollAnchorY = 0;
  float scrollStartOffset = 0;
  bool inside = true;
  float slop = 0;          // the tap slop when the press went down, window pixels
  bool travelled = false;  // it went further than the slop: a drag
};

void routePointer(const InputEvent& event);
// The world object that a press at this world point would reach, or nullptr.
SceneObject* worldObjectAt(Vec3 world);
// An object about to be deleted stops being the pressed one (nothing to do with the engine stopped).
void forgetPressedObject(const SceneObject& o);

}  // namespace platform

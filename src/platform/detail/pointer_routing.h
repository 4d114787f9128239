// Delivers pointer events: the UI first (buttons, raycast targets, scroll views), otherwise the
// front-most world object under the pointer. Drag and release go to whatever got the press.
#pragma once

#include "platform/scene.h"

#include "input_queue.h"

namespace platform {

void routePointer(const InputEvent& event);
// The world object that a press at this world point would reach, or nullptr.
SceneObject* worldObjectAt(Vec3 world);
// An object about to be deleted stops being the pressed one.
void forgetPressedObject(const SceneObject& o);
void resetPointerRouting();

}  // namespace platform

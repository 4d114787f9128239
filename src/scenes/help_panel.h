// The help dialog's content for the play scene: five illustrated pages of localised tips and a
// page of keys on a card over a dim layer, with previous / next arrows, the page counter and a
// close control.
#pragma once

#include <functional>

#include "platform/scene.h"

namespace scenes {

// Builds the panel under `canvas` and returns it, inactive, carrying its HelpUIController; the
// close control calls `onBack`.
platform::SceneObject& buildHelpPanel(platform::SceneObject& canvas, std::function<void()> onBack);

}  // namespace scenes

// The help dialog's content for the play scene: five illustrated pages of localised tips (the last
// one for the board's order) and a page of keys on a card over a dim layer, with previous / next
// arrows, the page counter and a close control. The card is laid out for the window's size and
// shape: beside each other or stacked, always with finger-sized arrows and readable text.
#pragma once

#include <functional>

#include "platform/scene.h"

namespace scenes {

// Builds the panel under `canvas` for a board of `order` and returns it, inactive, carrying its
// HelpUIController; the close control calls `onBack`.
platform::SceneObject& buildHelpPanel(platform::SceneObject& canvas, int order, std::function<void()> onBack);

}  // namespace scenes

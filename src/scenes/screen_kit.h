// Building blocks of the menu screens and the level editor: the level icon's mini board, the
// keys' focus ring, and the picture part of a kit button.
#pragma once

#include <functional>
#include <string>

#include "editor/level_icon_controller.h"
#include "platform/core/geometry.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/screen_shape.h"
#include "screens/menu_focus.h"

namespace scenes {

// A level icon of `order`: a board base image of `side` x `side` (reference units) whose child
// "Icon" carries the LevelIconController and the cells "1" to order x order, each an image, a
// button and a number text. Returns the base object.
platform::SceneObject& levelIconBoard(platform::SceneObject& parent, const std::string& name, int order,
                                      platform::Vec2 at, platform::Vec2 position, float side,
                                      LevelIconController::ShowingMode mode);

// The paper background of a menu screen: a world sprite that BackGroundController stretches
// over the camera's view.
platform::SceneObject& menuBackground();

// The rounded ring in the accent colour that a screen shows behind the button its keys' focus is
// on, with corners of `cornerRadius`, hidden at first; the screen places it.
platform::SceneObject& focusRing(platform::SceneObject& parent, const std::string& name, float cornerRadius = 20);

// A menu screen's focus for the keys and the pad (MenuFocus) on `parent`, with its ring; the scene
// adds the buttons.
MenuFocus& menuFocus(platform::SceneObject& parent);

// The object that shows a kit icon button's picture ("Icon"), or the button itself.
platform::SceneObject& iconOf(platform::UiButton& button);

}  // namespace scenes

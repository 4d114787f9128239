// The top of a menu screen in its shaped frame: a back button in the corner and the screen's title
// beside it, both kept clear of the window's edges and the button a finger's size in any shape.
#pragma once

#include <functional>

#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/screen_shape.h"

namespace scenes {

struct MenuHeading {
  platform::SceneObject* frame = nullptr;
  platform::SceneObject* back = nullptr;  // "BackButton"
  platform::UiText* title = nullptr;      // "Title", bold
};

// A shaped frame under `canvas` with the back button (calling `back`) and the title in it.
MenuHeading menuHeading(platform::SceneObject& canvas, float titleFont, std::function<void()> back);

// Fits the frame to `shape` and places the button and the title; returns how far from the
// frame's top the room under them starts.
float layOutMenuHeading(const MenuHeading& heading, const ScreenShape& shape);

}  // namespace scenes

// Keyboard and pointer state of the current frame. Mouse and touch are the same pointer.
#pragma once

#include "platform/geometry.h"

namespace platform {

enum class Key {
  Back,  // Escape, and a phone's back button
  Enter,
  Space,
  C,
  F11,
  Left,
  Right,
  Up,
  Down,
  Count
};

// The key went down / up during this frame; held now.
bool keyPressed(Key key);
bool keyReleased(Key key);
bool keyHeld(Key key);

// The pointer's last position in window pixels (origin top left), and whether it is pressed.
Vec2 pointerScreenPosition();
bool pointerHeld();

}  // namespace platform

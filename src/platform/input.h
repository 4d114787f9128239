// Keyboard, gamepad and pointer state of the current frame. The mouse, a pen and the first finger
// on a touch screen are the same pointer.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/geometry.h"

namespace platform {

enum class Key {
  Back,  // Escape, and a phone's back button
  Enter,  // Return and the keypad's Enter
  Space,
  Backspace,
  Delete,
  Insert,
  Left,
  Right,
  Up,
  Down,
  // The top row and the keypad alike; the top row by position, so an AZERTY keyboard types digits too.
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  // By the letter printed on the key, so Ctrl+Z is the same key on QWERTY and AZERTY.
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  F1,
  F11,
  // A "?" typed, however the keyboard's layout makes it (Shift+/ in the US, Shift+, in France, a
  // full-width one from a Chinese input method): read from the text the system types, so it
  // comes without modifiers.
  Question,
  Count
};

// Key::Digit0 + digit for 0-9, Key::Count otherwise; and back: 0-9 for a digit key, -1 otherwise.
Key digitKey(int digit);
int digitOf(Key key);

// The modifier keys held when a key went down (either side of the keyboard).
struct Modifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  bool operator==(const Modifiers&) const = default;
};

struct KeyPress {
  Key key = Key::Count;
  Modifiers modifiers;
  bool operator==(const KeyPress&) const = default;
};

// The key went down / up during this frame, whatever the modifiers; held now.
bool keyPressed(Key key);
bool keyReleased(Key key);
bool keyHeld(Key key);
// The key went down during this frame with exactly these modifiers: Ctrl+Z, Ctrl+Shift+Z and a
// plain Z are three different presses.
bool keyPressed(Key key, Modifiers modifiers);
// Every key that went down during this frame, in the order the player pressed them.
const std::vector<KeyPress>& keyPressesThisFrame();

// Text typing, for a screen that takes typed text: while it is on, the text the keys type (by the
// keyboard's layout, or an input method's) arrives besides the keys, and Ctrl+V or Shift+Insert
// (in the browser, the page's paste) brings the clipboard's text. Off until a screen turns it on.
void setTextTyping(bool on);
bool textTyping();
// The text typed during this frame (UTF-8), in the order it was typed.
const std::string& textTypedThisFrame();
// The most a paste brings: a longer clipboard text arrives cut to this many bytes.
inline constexpr std::size_t kMaxPastedBytes = 256;
// The text pasted during this frame; empty when nothing was.
const std::string& textPastedThisFrame();
// Asks for the clipboard's text as a paste, while text typing is on: on the desktop it arrives
// with the next frame; in the browser once the page has it (never where the browser refuses).
void askToPaste();

enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

// The button went down during this frame on any connected gamepad. The left stick counts as the
// d-pad: a direction is pressed on the frame the stick is pushed past its dead zone that way, once
// per push however long it stays there.
bool padPressed(PadButton button);
// At least one gamepad is connected and open.
bool gamepadConnected();

// The pointer's last position in window pixels (origin top left), and whether it is pressed.
Vec2 pointerScreenPosition();
bool pointerHeld();

// A press moved less than this far from where it went down, in window pixels, is a tap when
// released: ten CSS pixels (a 96th of an inch as a desktop screen shows one), so a tap is as
// steady a press on a 4K screen as on a phone's.
float tapSlop();
// Where each tap of this frame was released, in window pixels, in the order they came: presses of
// the mouse, a pen or a finger that stayed within the tap slop and did not land on the UI (a
// press there is the control's).
const std::vector<Vec2>& tapsThisFrame();

}  // namespace platform

// Input events as the frame loop sees them, whether they came from SDL or from a test harness,
// and the per-frame key, gamepad and pointer state behind input.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/input.h"

namespace platform {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, PadDown, Text, Paste };
  Kind kind = Kind::PointerMove;
  Vec2 screen{};  // window pixels
  Key key = Key::Count;
  float wheel = 0;  // notches, positive away from the player
  Modifiers modifiers{};  // held when the key went down
  PadButton pad = PadButton::Count;
  std::string text{};  // Text and Paste
};

// The running engine's input (a member of its state): the queue the frame takes its events from,
// and what keyPressed() and friends report for this frame.
struct InputState {
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  static constexpr std::size_t kPadButtons = static_cast<std::size_t>(PadButton::Count);
  std::vector<InputEvent> queue;
  std::array<bool, kKeys> pressed{};
  std::array<bool, kKeys> released{};
  std::array<bool, kKeys> held{};
  std::vector<KeyPress> presses;
  std::array<bool, kPadButtons> padPressed{};
  Vec2 pointer{};
  bool pointerHeld = false;
  std::vector<Vec2> taps;  // released this frame
  bool textTyping = false;  // see setTextTyping
  std::string typed;        // this frame's
  std::string pasted;       // this frame's
  // The finger that is the pointer while it touches the screen; other fingers are ignored.
  bool fingerDown = false;
  std::int64_t finger = 0;
};

void queueInput(const InputEvent& event);
// Text typed by a key press: a "?" (or the full-width "？" of a Chinese input method) is
// Key::Question, whichever key of the layout typed it; while text typing is on, any text is typed
// text too.
void queueTypedText(std::string_view text);
// The clipboard's text, pasted while text typing is on (cut to kMaxPastedBytes).
void queuePastedText(std::string_view text);
std::vector<InputEvent> takeQueuedInput();
bool hasQueuedInput();

// Forgets this frame's pressed/released keys, pad buttons and taps (start of a frame).
void beginInputFrame();
// Records an event into the state that keyPressed() and friends report.
void recordInput(const InputEvent& event);

}  // namespace platform

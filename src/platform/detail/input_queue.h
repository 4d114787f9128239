// Input events as the frame loop sees them, whether they came from SDL or from a test harness,
// and the per-frame key, gamepad and pointer state behind input.h.
#pragma once

#include <vector>

#include "platform/core/geometry.h"
#include "platform/input.h"

namespace platform {

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Wheel, PadDown };
  Kind kind = Kind::PointerMove;
  Vec2 screen{};  // window pixels
  Key key = Key::Count;
  float wheel = 0;  // notches, positive away from the player
  Modifiers modifiers{};  // held when the key went down
  PadButton pad = PadButton::Count;
};

void queueInput(const InputEvent& event);
std::vector<InputEvent> takeQueuedInput();
bool hasQueuedInput();

// Forgets this frame's pressed/released keys and pad buttons (start of a frame).
void beginInputFrame();
// Records an event into the state that keyPressed() and friends report.
void recordInput(const InputEvent& event);
void resetInput();

}  // namespace platform

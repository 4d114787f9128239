/*
 * Carries input from its sources to the questions the game asks about it. Events wait in a queue
 * until a frame takes them, and recordInput() then turns each into state that the query functions
 * read. beginInputFrame() must run before a frame's events are recorded, as it clears what belongs
 * to one frame; held keys and the pointer last across frames. All of this lives in the current
 * engine's state.
 */
#include "platform/engine.h"

#include "engine_state.h"
#include "input_queue.h"
#include "sdl_events.h"

namespace platform {
namespace {

InputState& state() { return engineState().input; }

size_t slot(Key key) { return static_cast<size_t>(key); }
size_t slot(PadButton button) { return static_cast<size_t>(button); }

}  // namespace

void queueInput(const InputEvent& event) {
  state().queue.push_back(event);
  requestFrame();
}

void queueTypedText(std::string_view text) {
  if (state().textTyping && !text.empty()) queueInput({.kind = InputEvent::Kind::Text, .text = std::string(text)});
  // A question mark is also sent as a press of Key::Question, whether or not text is being typed,
  // because the key it sits on differs between keyboards. While typing, both the text and the key
  // arrive.
  if (text != "?" && text != "\xEF\xBC\x9F") return;
  queueInput({.kind = InputEvent::Kind::KeyDown, .key = Key::Question});
  queueInput({.kind = InputEvent::Kind::KeyUp, .key = Key::Question});
}

void queuePastedText(std::string_view text) {
  if (!state().textTyping || text.empty()) return;
  queueInput({.kind = InputEvent::Kind::Paste, .text = std::string(text.substr(0, kMaxPastedBytes))});
}

void setTextTyping(bool on) {
  // Only a real change reaches the system's text input, so repeated calls with the same value do
  // nothing.
  if (state().textTyping == on) return;
  state().textTyping = on;
  startSystemTextInput(on);
}

bool textTyping() { return state().textTyping; }

std::vector<InputEvent> takeQueuedInput() {
  std::vector<InputEvent> events = std::move(state().queue);
  // A moved-from vector has no promised contents, so it is emptied explicitly.
  state().queue.clear();
  return events;
}

bool hasQueuedInput() { return !state().queue.empty(); }

void beginInputFrame() {
  state().pressed.fill(false);
  state().released.fill(false);
  state().presses.clear();
  state().padPressed.fill(false);
  state().taps.clear();
  state().typed.clear();
  state().pasted.clear();
}

namespace {

void recordKey(const InputEvent& e) {
  InputState& s = state();
  // Key::Count means no key and would index past the end of the arrays.
  if (e.key == Key::Count) return;
  if (e.kind == InputEvent::Kind::KeyUp) {
    s.released[slot(e.key)] = true;
    s.held[slot(e.key)] = false;
    return;
  }
  // A key down while already held is a repeat: it does not count as newly pressed but is still
  // added to `presses`. A key that goes down and up within one frame ends up pressed and released,
  // but not held.
  if (!s.held[slot(e.key)]) s.pressed[slot(e.key)] = true;
  s.held[slot(e.key)] = true;
  s.presses.push_back({e.key, e.modifiers});
}

}  // namespace

void recordInput(const InputEvent& e) {
  InputState& s = state();
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
    case InputEvent::Kind::KeyUp: recordKey(e); return;
    case InputEvent::Kind::Text: s.typed += e.text; return;
    // Typed text adds up over a frame, while a later paste replaces an earlier one.
    case InputEvent::Kind::Paste: s.pasted = e.text; return;
    case InputEvent::Kind::PadDown:
      if (e.pad != PadButton::Count) s.padPressed[slot(e.pad)] = true;
      return;
    case InputEvent::Kind::PointerDown:
      s.pointerHeld = true;
      break;
    case InputEvent::Kind::PointerUp:
      s.pointerHeld = false;
      break;
    default:
      break;
  }
  // Reached only by the cases that break. Key, text and pad events return earlier, so their unset
  // position does not move the pointer.
  s.pointer = e.screen;
}

bool keyPressed(Key key) { return key != Key::Count && state().pressed[slot(key)]; }
bool keyReleased(Key key) { return key != Key::Count && state().released[slot(key)]; }
bool keyHeld(Key key) { return key != Key::Count && state().held[slot(key)]; }

// The modifiers must match exactly: asking for Ctrl alone does not match a press with Ctrl and
// Shift. It searches `presses`, so repeats of a held key count here, unlike in the form without
// modifiers.
bool keyPressed(Key key, Modifiers modifiers) {
  for (const KeyPress& p : state().presses) {
    if (p.key == key && p.modifiers == modifiers) return true;
  }
  return false;
}

const std::vector<KeyPress>& keyPressesThisFrame() { return state().presses; }

Key digitKey(int digit) {
  // Key::Count is a usable answer, since the key queries return false for it.
  if (digit < 0 || digit > 9) return Key::Count;
  return static_cast<Key>(static_cast<int>(Key::Digit0) + digit);
}

int digitOf(Key key) {
  int d = static_cast<int>(key) - static_cast<int>(Key::Digit0);
  return d >= 0 && d <= 9 ? d : -1;
}

bool padPressed(PadButton button) { return button != PadButton::Count && state().padPressed[slot(button)]; }
Vec2 pointerScreenPosition() { return state().pointer; }
bool pointerHeld() { return state().pointerHeld; }
const std::vector<Vec2>& tapsThisFrame() { return state().taps; }
const std::string& textTypedThisFrame() { return state().typed; }
const std::string& textPastedThisFrame() { return state().pasted; }

}  // namespace platform

#include <array>

#include "platform/engine.h"

#include "input_queue.h"

namespace platform {
namespace {

constexpr size_t kKeys = static_cast<size_t>(Key::Count);

struct InputState {
  std::vector<InputEvent> queue;
  std::array<bool, kKeys> pressed{};
  std::array<bool, kKeys> released{};
  std::array<bool, kKeys> held{};
  Vec2 pointer{};
  bool pointerHeld = false;
};

InputState& state() {
  static InputState s;
  return s;
}

size_t slot(Key key) { return static_cast<size_t>(key); }

}  // namespace

void queueInput(const InputEvent& event) {
  state().queue.push_back(event);
  requestFrame();
}

std::vector<InputEvent> takeQueuedInput() {
  std::vector<InputEvent> events = std::move(state().queue);
  state().queue.clear();
  return events;
}

bool hasQueuedInput() { return !state().queue.empty(); }

void beginInputFrame() {
  state().pressed.fill(false);
  state().released.fill(false);
}

void recordInput(const InputEvent& e) {
  InputState& s = state();
  switch (e.kind) {
    case InputEvent::Kind::KeyDown:
      if (e.key == Key::Count) return;
      if (!s.held[slot(e.key)]) s.pressed[slot(e.key)] = true;
      s.held[slot(e.key)] = true;
      return;
    case InputEvent::Kind::KeyUp:
      if (e.key == Key::Count) return;
      s.released[slot(e.key)] = true;
      s.held[slot(e.key)] = false;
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
  s.pointer = e.screen;
}

void resetInput() { state() = InputState{}; }

bool keyPressed(Key key) { return key != Key::Count && state().pressed[slot(key)]; }
bool keyReleased(Key key) { return key != Key::Count && state().released[slot(key)]; }
bool keyHeld(Key key) { return key != Key::Count && state().held[slot(key)]; }
Vec2 pointerScreenPosition() { return state().pointer; }
bool pointerHeld() { return state().pointerHeld; }

}  // namespace platform

/*
 * Turns SDL controller events into queued PadDown input. Device events keep the list of open pads
 * in the engine's state, keyed by SDL's instance id; button and left stick events end in queuePad,
 * the stick posing as the d-pad. Only presses are queued, no releases.
 */
#include "gamepads.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine_state.h"
#include "input_queue.h"

namespace platform {
namespace {

// Past this the stick points somewhere (about half way); back inside the smaller one it is
// centred again, so a stick resting near the edge does not chatter.
constexpr int kStickPushed = 16384;
constexpr int kStickCentred = 8192;

GamepadState& state() { return engineState().gamepads; }

// The pointer goes into the pads vector, so it holds only until a pad is added or removed.
Pad* padOf(SDL_JoystickID id) {
  auto& pads = state().pads;
  auto it = std::find_if(pads.begin(), pads.end(), [id](const Pad& p) { return p.id == id; });
  return it == pads.end() ? nullptr : &*it;
}

void queuePad(PadButton button) { queueInput({.kind = InputEvent::Kind::PadDown, .pad = button}); }

PadButton buttonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    // Count stands for a button the engine doesn't use; handleGamepadEvent drops it.
    default: return PadButton::Count;
  }
}

// Where one stick axis points now: past the push threshold it points, inside the centre it rests,
// in between it keeps pointing where it did.
int stickDirection(int was, int value) {
  // From rest, 10000 stays 0 and 20000 gives 1; falling back to 10000 keeps 1, and 8000 gives 0.
  if (value >= kStickPushed) return 1;
  if (value <= -kStickPushed) return -1;
  return std::abs(value) <= kStickCentred ? 0 : was;
}

// A direction is pressed once, when the stick comes to point that way.
void moveStick(int& direction, int value, PadButton negative, PadButton positive) {
  int now = stickDirection(direction, value);
  // A jump from -1 straight to 1 queues the positive button too; a return to 0 queues nothing.
  if (now != direction && now != 0) queuePad(now < 0 ? negative : positive);
  direction = now;
}

void addPad(int deviceIndex) {
  // SDL names an added device by its index, which shifts as devices come and go, so the instance
  // id tells whether this pad is already open.
  if (padOf(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  state().pads.push_back({controller, SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))});
}

void removePad(SDL_JoystickID id) {
  auto& pads = state().pads;
  auto gone = [id](const Pad& p) { return p.id == id; };
  // Close before erasing: the entry holds the only pointer to the controller.
  for (Pad& p : pads) {
    if (gone(p)) SDL_GameControllerClose(p.controller);
  }
  std::erase_if(pads, gone);
}

void handleAxis(const SDL_ControllerAxisEvent& a) {
  Pad* pad = padOf(a.which);
  if (!pad) return;
  if (a.axis == SDL_CONTROLLER_AXIS_LEFTX) moveStick(pad->stickX, a.value, PadButton::DpadLeft, PadButton::DpadRight);
  // SDL's vertical axis grows downwards, so negative values mean up.
  if (a.axis == SDL_CONTROLLER_AXIS_LEFTY) moveStick(pad->stickY, a.value, PadButton::DpadUp, PadButton::DpadDown);
}

}  // namespace

void openGamepads() {
  GamepadState& s = state();
  // A repeated call does nothing once open, which matches the single SDL_QuitSubSystem in
  // closeGamepads; after a failure the next call tries again.
  if (!s.open) s.open = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void closeGamepads() {
  GamepadState& s = state();
  // Controllers are closed while their subsystem still runs; the reset at the end makes a second
  // call harmless.
  for (Pad& p : s.pads) SDL_GameControllerClose(p.controller);
  if (s.open) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  s = GamepadState{};
}

void handleGamepadEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: addPad(e.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: removePad(e.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (PadButton b = buttonOf(e.cbutton.button); b != PadButton::Count) queuePad(b);
      break;
    case SDL_CONTROLLERAXISMOTION: handleAxis(e.caxis); break;
    default: break;
  }
}

std::optional<std::vector<std::string>> openPadDevices() {
  std::vector<std::string> paths;
  for (const Pad& p : state().pads) {
    const char* path = SDL_GameControllerPath(p.controller);
    // One pad without a path voids the whole answer, whereas no pads at all give an empty list.
    if (!path) return std::nullopt;
    paths.emplace_back(path);
  }
  return paths;
}

bool gamepadConnected() { return !state().pads.empty(); }

}  // namespace platform

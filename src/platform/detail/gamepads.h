// The gamepads the engine reads: SDL's game-controller subsystem, pads opened as they connect and
// closed as they go, their buttons and left stick turned into PadDown input events.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Pad {
  SDL_GameController* controller = nullptr;
  SDL_JoystickID id = -1;
  int stickX = 0;  // -1, 0 or 1: where the left stick points along each axis
  int stickY = 0;
};

// The running engine's gamepads (a member of its state).
struct GamepadState {
  bool open = false;
  std::vector<Pad> pads;
};

// Starts the game-controller subsystem (a few milliseconds, so not before the first frame); pads
// already plugged in then arrive as device-added events.
void openGamepads();
// Closes every pad and the subsystem (before SDL_Quit).
void closeGamepads();
// Handles a controller event (device added or removed, button down, axis motion).
void handleGamepadEvent(const SDL_Event& event);
// The device files of the open pads, for a wait on them; nothing when a pad has none (a virtual
// one).
std::optional<std::vector<std::string>> openPadDevices();

}  // namespace platform

// The boot scene "boot": a plain loading screen while LoadGame reads the game's data.
#pragma once

struct BootDestination;

namespace scenes {

// The boot opens `destination` once the game's data is loaded.
void registerBootScene(const BootDestination& destination);

}  // namespace scenes

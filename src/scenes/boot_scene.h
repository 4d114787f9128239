// The boot scene "boot": a plain loading screen while LoadGame reads the game's data.
#pragma once

namespace scenes {

void registerBootScene();

}  // namespace scenes

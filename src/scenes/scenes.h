// Registers every scene of the game with the engine.
#pragma once

#include "screens/load_game.h"

namespace scenes {

// The boot scene opens `destination` once loading is done.
void registerAllScenes(const BootDestination& destination = {});

}  // namespace scenes

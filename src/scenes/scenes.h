// Registers every scene of the game with the engine.
#pragma once

namespace scenes {

void registerAllScenes();

}  // namespace scenes

// What a key SDL reports means to the game.
#pragma once

#include <SDL.h>

#include "platform/input.h"

namespace platform {

// Key::Count for a key the game does not use.
Key keyOf(const SDL_Keysym& keysym);
Modifiers modifiersOf(Uint16 sdlModifiers);

}  // namespace platform

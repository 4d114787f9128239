// What the player sees and hears of a tile moved by hand, dragged or carried by keys: the raised
// look while it is held, and the sound of the move's outcome.
#pragma once

#include "platform/scene.h"

namespace tile_feedback {

// In front of the board and a little see-through.
void raise(platform::SceneObject& tile);
// Back among the board's tiles, opaque.
void lower(platform::SceneObject& tile);

// "correct" for a move that changed the board, "error" for one that sprang back.
void soundMove(bool changed);

}  // namespace tile_feedback

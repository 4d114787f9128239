// The new board screen "new_board": the order and difficulty of a new board on a card, whether one
// of that kind is in play and the kind's best time, resume or a fresh board, and back.
#pragma once

namespace scenes {

void registerNewBoardScene();

}  // namespace scenes

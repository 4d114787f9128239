// Opening a board that is no catalogue level from a screen: the daily board, a new board, a board
// by its code.
#pragma once

#include <string>

#include "game/board_request.h"

// Sets the board of `request` (and its order) on the game and opens the play scene at the end of
// the frame; leaving the board opens the scene `leaveTo`. False, with nothing changed, when no
// board can be made.
bool playBoard(const BoardRequest& request, const std::string& leaveTo = "start");

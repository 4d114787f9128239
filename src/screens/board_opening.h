// Opening a board that is no catalogue level from a screen: the daily board, a new board, a board
// by its code.
#pragma once

#include <optional>
#include <string_view>

#include "game/board_request.h"
#include "rules/board_code.h"

// Sets the board of `request` (and its order) on the game and opens the play scene at the end of
// the frame. False, with nothing changed, when no board can be made.
bool playBoard(const BoardRequest& request);

// Opens the board of a board code as playBoard does; for a text that is no code, why not, with
// nothing changed.
std::optional<BoardCodeFault> playBoardCode(std::string_view text);

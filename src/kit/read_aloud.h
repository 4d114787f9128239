// Reading aloud, as the player chose it (Game::mReadAloud): the system's voice says what each move
// did and the win (board/board_reader.h), on the desktop.
#pragma once

namespace kit {

// The stored choice put into effect (at start-up).
void applyReadAloud();
// Turns reading aloud on or off at once and keeps the choice in the settings file.
void chooseReadAloud(bool on);

}  // namespace kit

/*
 * Passes the stored choice to the platform; a new choice is saved first, then applied.
 */
#include "kit/read_aloud.h"

#include "game/game.h"
#include "platform/voice.h"

namespace kit {

void applyReadAloud() { platform::setReadingAloud(Game::Instance().mReadAloud); }

void chooseReadAloud(bool on) {
  Game& game = Game::Instance();
  game.mReadAloud = on;
  game.saveUserData();
  applyReadAloud();
}

}  // namespace kit

#include "screens/load_game.h"

#include <string>

#include "audio/audio_manager.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "kit/look.h"
#include "kit/display_settings.h"
#include "kit/read_aloud.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/persistent_behaviour.h"
#include "screens/level_seed_writer.h"
#include "game/unkept_progress.h"
#include "screens/unkept_progress_notice.h"

void LoadGame::start() { startRoutine("loadGame", loadGame()); }

// The wait is counted from the start of this frame, which comes after the loading screen's first
// one: the game's data is read within it, so that only the sound and the switch to the first
// screen are left once it is over.
platform::Routine LoadGame::loadGame() {
  LanguageManager::Instance();
  platform::debugLog("start: language tables read");
  Game::Instance();
  platform::debugLog("start: game state read");
  kit::applyLook();
  kit::applyDisplayChoices();
  kit::applyReadAloud();
  platform::createPersistentBehaviour<UnkeptProgressNotice>("UnkeptProgressNotice");
  co_await platform::wait(kFirstWait);
  if (!Game::Instance().mSeeding.done()) {
    platform::SceneObject& seeds = platform::createObject("LevelSeeds");
    seeds.add<LevelSeedWriter>();
    seeds.keepAcrossScenes();
  }
  AudioManager::Instance();
  platform::debugLog("start: sound players made");
  if (!platform::writesRefusal().empty()) noteProgressNotKept();
  openDestination();
}

// A level that cannot be set falls back to the start screen.
void LoadGame::openDestination() {
  Game& game = Game::Instance();
  if (mDestination.order != 0) game.setOrder(mDestination.order);
  if (mDestination.board) game.mBoardToPlay = mDestination.board;
  if (mDestination.level != 0 && !game.setCurrentLevel(mDestination.level)) {
    platform::log("level " + std::to_string(mDestination.level) + " of order " + std::to_string(Game::Instance().mOrder) +
                  " cannot be opened; showing the start screen");
    platform::loadScene("start");
    return;
  }
  platform::loadScene(mDestination.scene);
}

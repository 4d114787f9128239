/*
 * Spreads the seeding over frames: each pass does one budgeted step, then sleeps until the next
 * frame, or for the poll interval during a sync.
 */
#include "screens/level_seed_writer.h"

#include "game/game.h"

void LevelSeedWriter::start() { startRoutine("writeLevelSeeds", writeLevelSeeds()); }

platform::Routine LevelSeedWriter::writeLevelSeeds() {
  LevelSeeding& seeding = Game::Instance().mSeeding;
  co_await platform::nextFrame();  // the frame that presents the first screen goes first
  while (seeding.step(kFrameBudget)) {
    co_await (seeding.waitingForSync() ? platform::wait(kSyncPollSeconds) : platform::nextFrame());
  }
  object().destroy();
}

// Kept across scenes from the end of the boot: its routine "writeLevelSeeds" writes the level
// files a first start still lacks (Game::mSeeding), from the frame after the first screen is
// presented, a few milliseconds of it per frame. Its object goes once they are all in place.
#pragma once

#include <chrono>

#include "platform/routine.h"
#include "platform/scene.h"

class LevelSeedWriter : public platform::Behaviour {
 public:
  // The file work a frame takes on; the drawing of the frame comes on top.
  static constexpr std::chrono::microseconds kFrameBudget{2000};
  // How often the routine looks whether the one sync is over: no need to wake every frame.
  static constexpr float kSyncPollSeconds = 0.02f;

  void start() override;

 private:
  platform::Routine writeLevelSeeds();
};

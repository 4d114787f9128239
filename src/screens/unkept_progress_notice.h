// Tells the player, once a run, that their progress is not being kept (game/unkept_progress.h):
// a notice in their language on the first screen after the loading one, from the frame the run
// first notes it. Lives across scenes from the boot on.
#pragma once

#include "platform/scene.h"

class UnkeptProgressNotice : public platform::Behaviour {
 public:
  static constexpr float kShowSeconds = 6.0f;  // two lines to read

  void update() override;

 private:
  bool mTold = false;
};

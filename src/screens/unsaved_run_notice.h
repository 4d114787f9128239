// The notice that this run keeps nothing (its player's folder could not be locked, so nothing is
// written): shown once, on the first screen after the boot, for longer than other notices.
#pragma once

#include "platform/routine.h"
#include "platform/scene.h"

class UnsavedRunNotice : public platform::Behaviour {
 public:
  static constexpr float kShowSeconds = 8.0f;

  // Called by the boot as it opens the first screen; its object is kept across that change and
  // goes once the notice is up.
  static void showOnTheFirstScreen();

  void start() override;

 private:
  platform::Routine showAfterTheSceneChange();
};

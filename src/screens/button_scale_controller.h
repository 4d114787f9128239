// Chains button animations: when this button's animation has played, it is switched off and
// the animation of `next` is switched on, so a row of buttons pops in one after another.
#pragma once

#include "platform/scene.h"

class ButtonScaleController : public platform::Behaviour {
 public:
  platform::SceneObject* next = nullptr;

  void playNextButtonAnimation();
  // Watches its own animation player for the end of the clip.
  void update() override;
};

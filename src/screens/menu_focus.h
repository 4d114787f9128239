// The keyboard's and the gamepad's focus on a menu screen: a ring behind one of the screen's
// buttons, shown from the first arrow, d-pad or Enter press on. The arrows and the d-pad (the
// left stick too) move it to the nearest button that way on the screen, Enter, Space and the
// pad's A press the ringed button as a click does. Buttons hidden or not interactable are passed
// over; the focus starts on the first button of the list.
#pragma once

#include <vector>

#include "platform/scene.h"

class MenuFocus : public platform::Behaviour {
 public:
  struct Target {
    platform::SceneObject* button = nullptr;
    bool round = false;  // a round button; else a rounded one
  };
  // The ring: an object with a UI image, moved behind the ringed button.
  platform::SceneObject* Ring = nullptr;
  std::vector<Target> Targets;

  // The ringed button, or nullptr while the ring is hidden.
  platform::SceneObject* focused() const;
  // Rings `button` (one of the targets) at once.
  void focus(platform::SceneObject* button);

  void update() override;

 private:
  bool usable(const Target& target) const;
  void step(float dx, float dy);
  void showRing();

  std::size_t mFocus = 0;
  bool mShown = false;
};

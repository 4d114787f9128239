// The key C saves the current frame as "<n>.png" in the "screenshots" folder of the player's
// data folder, and a notice names the picture (or says it could not be saved). Numbers go on
// from the highest picture already there, so a new run never overwrites the pictures of an
// earlier one.
#pragma once

#include <string>

#include "platform/scene.h"

class ScreenShot : public platform::Behaviour {
 public:
  void update() override;

  static std::string folder();
  // Steps Game::Instance().mScreenShotNumber to the next number without a picture; returns the path.
  static std::string nextPath();
};

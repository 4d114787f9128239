// Gives its object's sprite drawer, or else its UI image, the sprite sprite_name from the first
// sheet whose name contains atlas_name (by default the active scene's name).
#pragma once

#include <string>

#include "platform/scene.h"

class SpriteGetter : public platform::Behaviour {
 public:
  std::string sprite_name;
  std::string atlas_name;

  void start() override;
};

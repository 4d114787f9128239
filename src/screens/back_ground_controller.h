// Stretches the world background sprite over the whole camera view, nine-sliced so its borders
// keep their shape on every window shape. Without a sprite of its own it takes "bg" of "common".
#pragma once

#include "platform/scene.h"

class BackGroundController : public platform::Behaviour {
 public:
  void start() override;
};

// Stretches the world background sprite over the whole camera view, nine-sliced so its borders
// keep their shape on every window shape, and stretches it again when the window changes shape.
// Without a sprite of its own it takes "bg" of "common".
#pragma once

#include <cstdint>

#include "platform/scene.h"

class BackGroundController : public platform::Behaviour {
 public:
  void start() override;
  void update() override;

 private:
  void fitView();

  std::uint64_t mFittedShape = 0;  // the window shape the sprite was last fitted to
};

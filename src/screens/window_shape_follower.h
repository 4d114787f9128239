// Lays a screen out again whenever the window changes shape (a resize, a turn of the phone,
// fullscreen on or off), in place: what the player chose or scrolled to stays.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/scene.h"

class WindowShapeFollower : public platform::Behaviour {
 public:
  // Lays out now and after every later change of the window's shape.
  void follow(std::function<void()> layOut);

  void update() override;

 private:
  std::function<void()> layOut_;
  std::uint64_t laidOutShape_ = 0;
};

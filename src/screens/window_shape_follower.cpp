/*
 * Compares the platform's shape version with the one last laid out, so several changes between two
 * updates cost a single layout.
 */
#include "screens/window_shape_follower.h"

#include <utility>

#include "platform/engine.h"

void WindowShapeFollower::follow(std::function<void()> layOut) {
  layOut_ = std::move(layOut);
  laidOutShape_ = platform::windowShapeVersion();
  if (layOut_) layOut_();
}

void WindowShapeFollower::update() {
  if (!layOut_ || platform::windowShapeVersion() == laidOutShape_) return;
  laidOutShape_ = platform::windowShapeVersion();
  layOut_();
  platform::requestFrame();
}

/*
 * Works out contact circles and camera conversions from the object's world transform and the
 * window size at each call; nothing is cached here.
 */
#include "platform/world.h"

#include <cmath>

#include "contacts.h"
#include "engine_state.h"
#include "window_size.h"

namespace platform {

ContactCircle::~ContactCircle() { forgetContacts(*this); }

Vec2 ContactCircle::center() const {
  Vec3 p = object().worldPosition();
  return {p.x, p.y};
}

float ContactCircle::radius() const {
  float scaleX = std::fabs(object().worldScale().x);
  const auto* renderer = object().get<SpriteRenderer>();
  float fitted = renderer && renderer->sprite ? renderer->sprite->width() * 0.5f * scaleX : 0.5f * scaleX;
  return radiusFactor * fitted;
}

bool ContactCircle::touching(const ContactCircle& other) const {
  Vec2 a = center(), b = other.center();
  float dx = a.x - b.x, dy = a.y - b.y, r = radius() + other.radius();
  // Comparing squares needs no root; the strict < leaves circles that only meet at the rim apart:
  // radii of 0.5 each at distance 1 give 1 < 1.
  return dx * dx + dy * dy < r * r;
}

float Camera::aspect() const {
  WindowSize w = windowSizeInPoints();
  return w.height > 0 ? w.width / w.height : 16.0f / 9.0f;
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
  WindowSize w = windowSizeInPoints();
  if (w.width <= 0 || w.height <= 0) return {};
  // Halves put the origin at the centre and y is flipped: in a 1600 x 900 window (1600, 0) becomes
  // about (8.89, 5).
  return {(screen.x / w.width - 0.5f) * worldWidth(), (0.5f - screen.y / w.height) * worldHeight(), 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const {
  WindowSize w = windowSizeInPoints();
  return {(world.x / worldWidth() + 0.5f) * w.width, (0.5f - world.y / worldHeight()) * w.height};
}

Camera& mainCamera() { return engineState().camera; }

}  // namespace platform

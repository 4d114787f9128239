/*
 * Turns pointer events into a click on a world sprite. A press dims the sprite through its alpha,
 * and a release restores it and then tests the release point against the button's shape. Both
 * handlers first ask the UI for a hit at the screen position and leave the event alone if there is
 * one.
 */
#include "screens/button_click_controller.h"

#include <cmath>

#include "platform/ui.h"
#include "platform/world.h"

namespace {

bool overUi(const platform::PointerEvent& e) { return !platform::uiHitTest(e.screen).empty(); }

}  // namespace

void ButtonClickController::onPointerDown(const platform::PointerEvent& e) {
  if (overUi(e)) return;
  setAlpha(kPressedAlpha);
}

void ButtonClickController::onPointerUp(const platform::PointerEvent& e) {
  if (overUi(e)) return;
  setAlpha(1.0f);
  if (covers(e.world) && onClicked) onClicked();
}

void ButtonClickController::setAlpha(float a) {
  if (auto* sprite = object().get<platform::SpriteRenderer>()) sprite->color.a = a;
}

// The release counts as a click on this button when it lies on its contact circle, or else on
// its sprite's rectangle.
bool ButtonClickController::covers(platform::Vec3 world) const {
  // A contact circle decides alone: a point outside it is no click even if the sprite's rectangle
  // covers it.
  if (auto* circle = object().get<platform::ContactCircle>()) {
    const platform::Vec2 c = circle->center();
    return std::hypot(world.x - c.x, world.y - c.y) <= circle->radius();
  }
  auto* renderer = object().get<platform::SpriteRenderer>();
  if (!renderer || !renderer->sprite) return false;
  const platform::Vec3 p = object().worldPosition();
  const platform::Vec3 s = object().worldScale();
  // A mirrored sprite has a negative scale, which would make the half extent negative and the test
  // fail.
  const float halfW = renderer->sprite->width() * std::abs(s.x) / 2;
  const float halfH = renderer->sprite->height() * std::abs(s.y) / 2;
  return std::abs(world.x - p.x) <= halfW && std::abs(world.y - p.y) <= halfH;
}

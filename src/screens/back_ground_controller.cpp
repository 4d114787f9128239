/*
 * Fits the background sprite to the camera's view at start, then compares the window's shape
 * version each frame and refits only when it has changed.
 */
#include "screens/back_ground_controller.h"

#include "game/sprite_lookup.h"
#include "platform/engine.h"
#include "platform/world.h"

namespace {

// The main camera's view in world units.
platform::Vec2 cameraViewSize() {
  const platform::Camera& camera = platform::mainCamera();
  // orthographicSize is half the view's height, hence the doubling.
  return {camera.aspect() * camera.orthographicSize() * 2, camera.orthographicSize() * 2};
}

}  // namespace

void BackGroundController::start() { fitView(); }

void BackGroundController::update() {
  if (platform::windowShapeVersion() != mFittedShape) fitView();
}

void BackGroundController::fitView() {
  // Recorded before the early return, so an object without a renderer is not retried every frame.
  mFittedShape = platform::windowShapeVersion();
  const platform::Vec2 view = cameraViewSize();
  auto* drawer = object().get<platform::SpriteRenderer>();
  if (!drawer) return;
  if (!drawer->sprite) drawer->sprite = sprite_lookup::named("bg", "common");
  drawer->drawMode = platform::SpriteRenderer::DrawMode::Sliced;
  drawer->size = view;
}

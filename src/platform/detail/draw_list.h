// The world's drawables in drawing order: sprites and text labels of active objects, sorted by
// draw order, ties by creation order (later in front).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/world.h"

namespace platform {

struct WorldItem {
  int order = 0;
  std::uint64_t serial = 0;
  const SpriteRenderer* sprite = nullptr;  // one of the two
  const TextLabel* label = nullptr;
  Vec3 position{};  // world
  Vec3 scale{};     // world, without animation
  float animation = 1;  // product of the animators on it and its ancestors
};

std::vector<WorldItem> collectWorldItems();

}  // namespace platform

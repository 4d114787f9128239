#include "board/tile_feedback.h"

#include "audio/audio_manager.h"
#include "board/board_draw_order.h"
#include "platform/world.h"

namespace tile_feedback {
namespace {

constexpr float kHeldOpacity = 0.75f;

platform::TextLabel* numberLabel(const platform::SceneObject& tile) {
  return tile.getInChildren<platform::TextLabel>(true);
}

// Both draw orders and the opacity together, so raising a tile twice (a drag starting on a tile
// the keys picked up) still lowers it to its resting look.
void setLook(platform::SceneObject& tile, int spriteOrder, int labelOrder, float opacity) {
  if (auto* renderer = tile.get<platform::SpriteRenderer>()) {
    renderer->sortingOrder = spriteOrder;
    renderer->color.a = opacity;
  }
  if (auto* label = numberLabel(tile)) label->sortingOrder = labelOrder;
}

}  // namespace

void raise(platform::SceneObject& tile) {
  setLook(tile, draw_order::kHeldTile, draw_order::kHeldTileLabel, kHeldOpacity);
}

void lower(platform::SceneObject& tile) { setLook(tile, draw_order::kTile, draw_order::kTileLabel, 1); }

void soundMove(bool changed) {
  AudioManager::Instance().Play(changed ? GameSoundType::correct : GameSoundType::error);
}

}  // namespace tile_feedback

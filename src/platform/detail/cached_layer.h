// The still part of the frame kept in a target texture. Each frame is split (layer_split.h) into
// what the layer holds (background, board, tiles at rest, and what is in front of a moving
// command but clear of it) and what is drawn over the copied layer (a dragged tile, animations,
// what overlaps them in front). When what the layer holds changes (a cell marked, a tile placed
// or picked up), only the rectangles the changed commands reach are drawn again; the whole layer
// only when the window's size or the paper changes, or most of it changed.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "draw_commands.h"
#include "layer_split.h"

namespace platform {

class CachedLayer {
 public:
  CachedLayer() = default;
  CachedLayer(const CachedLayer&) = delete;
  CachedLayer& operator=(const CachedLayer&) = delete;
  CachedLayer& operator=(CachedLayer&& other) noexcept;
  ~CachedLayer();

  // Draws the frame `commands` over `paper` into the renderer's current output.
  void draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands commands);
  // Frees the texture (the renderer is going away).
  void release();
  // How many times the layer was drawn again, whole or in part.
  std::uint64_t redraws() const { return redraws_; }
  // How many pixels the last of those drew.
  std::int64_t redrawnPixels() const { return redrawnPixels_; }
  // How many commands of the last frame came from the layer.
  size_t keptCommands() const { return valid_ ? kept_.size() : 0; }

 private:
  void update(SDL_Renderer* renderer, SDL_Color paper, DrawCommands layer, int w, int h);
  bool redrawChanged(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h);
  bool redrawWhole(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h);

  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  SDL_Color paper_{};
  bool valid_ = false;     // the texture holds `kept_` drawn over `paper_`
  DrawCommands kept_;      // what the layer holds
  DrawCommands previous_;  // the last frame
  std::vector<Motion> previousMotion_;
  std::uint64_t redraws_ = 0;
  std::int64_t redrawnPixels_ = 0;
};

}  // namespace platform

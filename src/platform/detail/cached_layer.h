// The still part of the frame kept in a target texture: the longest run of draw commands from
// the back that did not change since the last frame (background, board, tiles at rest...). A
// frame copies the layer and draws only what follows it (a dragged tile, animations, what is in
// front of them); the layer is drawn again when something in it changes, when more of the frame
// has stayed at rest for a few frames, or when the window's size or the paper changes.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "draw_commands.h"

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
  // How many times the layer was drawn again.
  std::uint64_t redraws() const { return redraws_; }
  // How many commands of the last frame came from the layer.
  size_t keptCommands() const { return kept_.size(); }

 private:
  bool holdsStartOf(const DrawCommands& commands, int w, int h, SDL_Color paper) const;
  void redraw(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& commands, size_t count);

  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;
  SDL_Color paper_{};
  DrawCommands kept_;      // what the layer holds
  DrawCommands previous_;  // the last frame
  int settled_ = 0;  // frames in a row with more at rest than the layer holds
  std::uint64_t redraws_ = 0;
};

}  // namespace platform

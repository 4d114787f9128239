// The still part of the frame kept in a target texture. Each frame is split (layer_split.h) into
// what the layer holds (background, board, tiles at rest, and what is in front of a moving
// command but clear of it) and what is drawn over the copied layer (a dragged tile, animations,
// what overlaps them in front). When what the layer holds changes (a cell marked, a tile placed
// or picked up), only the rectangles the changed commands reach are drawn again; the whole layer
// only when the window's size or the paper changes, or most of it changed. Its texture is the
// window's size, made again when the window grows past it or shrinks well below it (a window
// dragged a little smaller draws into the part of it that it covers): a window larger than the
// renderer's largest texture has no layer, and every frame is drawn whole. The texture has the pixel format of what
// it is copied to (the window's surface in software), so the copy converts nothing. Where the
// window keeps its pixels (window_damage.h), only the rectangles that changed since the last frame
// are copied and drawn over.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "draw_commands.h"
#include "layer_split.h"
#include "texture_bound.h"
#include "window_damage.h"

namespace platform {

class CachedLayer {
 public:
  CachedLayer() = default;
  CachedLayer(const CachedLayer&) = delete;
  CachedLayer& operator=(const CachedLayer&) = delete;
  CachedLayer& operator=(CachedLayer&& other) noexcept;
  ~CachedLayer();

  // The pixel format of the texture (that of the renderer's output), from the next one made.
  void setPixelFormat(Uint32 format) { format_ = format; }
  // Draws the frame `commands` over `paper` into the renderer's current output, whose size the
  // layer's texture takes when `largest` holds it: all of it, or where `damage` says it changed.
  void draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands commands, TextureBound largest, WindowDamage& damage);
  // Frees the texture (the renderer is going away).
  void release();
  // How many times the layer was drawn again, whole or in part.
  std::uint64_t redraws() const { return redraws_; }
  // How many pixels the last of those drew.
  std::int64_t redrawnPixels() const { return redrawnPixels_; }
  // How many commands of the last frame came from the layer.
  size_t keptCommands() const { return valid_ ? kept_.size() : 0; }
  // The size of the texture the layer holds ({0, 0}: none).
  TextureBound textureSize() const { return target_ ? TextureBound{textureWidth_, textureHeight_} : TextureBound{}; }

 private:
  void update(SDL_Renderer* renderer, SDL_Color paper, DrawCommands layer, int w, int h, TextureBound largest);
  bool redrawChanged(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h);
  bool redrawWhole(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h,
                   TextureBound largest);
  void dropTexture();
  void drawOver(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& over, const std::vector<SDL_Rect>& rects);

  Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* target_ = nullptr;
  int width_ = 0, height_ = 0;  // of the window the layer was drawn for, within the texture
  int textureWidth_ = 0, textureHeight_ = 0;
  SDL_Color paper_{};
  bool valid_ = false;     // the texture holds `kept_` drawn over `paper_`
  DrawCommands kept_;      // what the layer holds
  DrawCommands previous_;  // the last frame
  std::vector<Motion> previousMotion_;
  std::uint64_t redraws_ = 0;
  std::int64_t redrawnPixels_ = 0;
};

}  // namespace platform

// The largest texture the renderer makes, which bounds the window and every cached texture: a
// window that grows past it (a resize by a tool, no window manager to refuse it) is given that
// size back, since the software renderer draws a window through a buffer of its size.
#pragma once

#include <SDL.h>

namespace platform {

struct TextureBound {
  int width = 0;
  int height = 0;
  bool holds(int w, int h) const { return w <= width && h <= height; }
};

// The software renderer names no largest texture; it takes this side: larger than any display in
// use, and a texture of 4-byte pixels that size (256 MiB) stays far within the 2 GiB that SDL's
// software drawing counts in an int.
inline constexpr int kSoftwareLargestSide = 8192;

// What the renderer's info names (SDL_RendererInfo max_texture_width and max_texture_height),
// else kSoftwareLargestSide; never more than that in software.
TextureBound largestTexture(SDL_Renderer* renderer);

}  // namespace platform

// Textures rasterised for the size they are drawn at: sprites from their SVG source, rounded
// rectangles for filled UI images, and texts. Each is kept while it is drawn and dropped some
// frames after its last use; none is larger than the renderer's largest texture. The first frame
// at a new output size drops every texture and font face it did not use: they were made for the
// old size, and one made for a huge window would otherwise stay until the cache fills.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/assets.h"
#include "platform/font.h"

#include "surface_looks.h"

namespace platform {

struct CachedTexture {
  SDL_Texture* texture = nullptr;  // nullptr: nothing to draw
  int width = 0;
  int height = 0;
  std::uint64_t id = 0;  // unique for the run: a freed texture's address may come back
  bool opaque = false;   // every pixel has full alpha
  PieceLook pieces[3][3];  // of a nine-slice sprite, by row and column
};

// The sprite rasterised at w x h pixels.
CachedTexture spriteTexture(const Sprite& sprite, int w, int h);
// A white rounded rectangle of w x h pixels with corner radius r pixels.
CachedTexture roundedRectTexture(int w, int h, int r);

enum class TextAlign { Left, Center, Right };
// Text in `color` (its alpha too) in `font` at `pixelSize`, wrapped to `wrapWidth` pixels (0:
// only at '\n'), the lines aligned within the widest. The colour is in its pixels, so the text is
// drawn untinted: a tinted copy blends each pixel several times slower in software.
CachedTexture textTexture(const std::string& text, const Font& font, int pixelSize, bool bold, int wrapWidth,
                          TextAlign align, SDL_Color color);

// The size in pixels of the block textTexture makes of the same text, measured without drawing it.
struct TextBlock {
  int width = 0;
  int height = 0;
  int lines = 0;
};
TextBlock textBlock(const std::string& text, const Font& font, int pixelSize, bool bold, int wrapWidth);

// Marks the end of a frame drawn at the output size given: textures unused for a while, or unused
// by the first frame at a new size, are freed.
void trimTextureCaches(int outputWidth, int outputHeight);

// Whether a sprite's picture rasterised aside (for the first frame at a new output size, which
// drew an older one scaled in its place) was finished since the last call: the next frame draws it.
bool picturesArrived();
// Waits for every picture being rasterised aside (the harness's stepped frames, which are a
// frame's time apart, see them all done by the next frame).
void awaitPicturesDrawnAside();

// What the cache holds: how many textures, their pixels (4 bytes each), the largest side of any.
struct TextureCacheFigures {
  size_t textures = 0;
  std::int64_t pixels = 0;
  int largestSide = 0;
  size_t fonts = 0;
};
TextureCacheFigures textureCacheFigures();
void releaseTextureCaches();

}  // namespace platform

// What a texture made from a surface needs to know of its pixels: whether they all have full
// alpha, and the looks of the nine pieces of a sliced sprite (which decide how each is drawn).
// Plain pixel reading, so a worker thread may look at a surface it rasterised.
#pragma once

#include <SDL.h>

#include "platform/core/assets.h"

namespace platform {

// What one piece of a texture holds: whether all its pixels have full alpha, whether they are
// all one colour (then it can be drawn as a filled rectangle however far it stretches), and
// whether its rows or its columns are all alike.
struct PieceLook {
  bool opaque = false;
  bool uniform = false;
  bool rowsAlike = false;     // every row as the first: stretched up and down it stays itself
  bool columnsAlike = false;  // every column as the first: the same across
  SDL_Color color{};
};

// The pixel columns and rows between which a nine-slice sprite rasterised at w x h pixels is cut.
struct SliceEdges {
  int x[4]{}, y[4]{};
};
SliceEdges sliceEdges(const Sprite& sprite, int w, int h);

struct SurfaceLooks {
  bool opaque = false;     // every pixel has full alpha
  PieceLook pieces[3][3];  // of a nine-slice sprite, by row and column
};

// The looks of `surface` (not null), as the pieces of `sliced` when that is given.
SurfaceLooks looksOf(SDL_Surface* surface, const Sprite* sliced);

}  // namespace platform

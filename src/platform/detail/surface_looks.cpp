#include "surface_looks.h"

#include <cmath>
#include <cstddef>

namespace platform {
namespace {

Uint32 pixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
  Uint32 pixel = 0;  // 32-bit surfaces (SVG and text) in practice
  SDL_memcpy(&pixel, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
  return pixel;
}

// The look of the pixels in `r` of a locked surface.
PieceLook lookOf(const SDL_Surface* surface, SDL_Rect r) {
  PieceLook look{true, true, true, true, {}};
  if (r.w <= 0 || r.h <= 0) return {};
  const Uint32 amask = surface->format->Amask, first = pixelAt(surface, r.x, r.y);
  for (int y = r.y; y < r.y + r.h && (look.opaque || look.rowsAlike || look.columnsAlike); ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      const Uint32 p = pixelAt(surface, x, y);
      look.opaque = look.opaque && (p & amask) == amask;
      look.uniform = look.uniform && p == first;
      look.rowsAlike = look.rowsAlike && p == pixelAt(surface, x, r.y);
      look.columnsAlike = look.columnsAlike && p == pixelAt(surface, r.x, y);
    }
  }
  SDL_GetRGBA(first, surface->format, &look.color.r, &look.color.g, &look.color.b, &look.color.a);
  return look;
}

// Whether every pixel of a locked surface has full alpha (a surface without alpha has).
bool opaqueOf(const SDL_Surface* surface) {
  if (surface->w <= 0 || surface->h <= 0) return false;
  const Uint32 amask = surface->format->Amask;
  if (amask == 0) return true;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if ((pixelAt(surface, x, y) & amask) != amask) return false;
    }
  }
  return true;
}

// The nine pieces' looks of a locked sliced sprite; between them they cover the surface, so it is
// opaque when every piece that holds a pixel is.
void lookAtPieces(const SDL_Surface* surface, const Sprite& sprite, SurfaceLooks& t) {
  const SliceEdges e = sliceEdges(sprite, surface->w, surface->h);
  t.opaque = surface->w > 0 && surface->h > 0;
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect r{e.x[col], e.y[row], e.x[col + 1] - e.x[col], e.y[row + 1] - e.y[row]};
      t.pieces[row][col] = lookOf(surface, r);
      if (r.w > 0 && r.h > 0) t.opaque = t.opaque && t.pieces[row][col].opaque;
    }
  }
}

}  // namespace

SliceEdges sliceEdges(const Sprite& sprite, int w, int h) {
  SliceEdges e;
  const NineSlice n = sprite.slice.value_or(NineSlice{});
  const float tx = w / sprite.pixelWidth, ty = h / sprite.pixelHeight;
  const float xs[4] = {0, n.left * tx, w - n.right * tx, static_cast<float>(w)};
  const float ys[4] = {0, n.top * ty, h - n.bottom * ty, static_cast<float>(h)};
  for (int i = 0; i < 4; ++i) {
    e.x[i] = static_cast<int>(std::lround(xs[i]));
    e.y[i] = static_cast<int>(std::lround(ys[i]));
  }
  return e;
}

SurfaceLooks looksOf(SDL_Surface* surface, const Sprite* sliced) {
  SurfaceLooks looks;
  if (SDL_LockSurface(surface) != 0) return looks;
  if (sliced) lookAtPieces(surface, *sliced, looks);
  else looks.opaque = opaqueOf(surface);
  SDL_UnlockSurface(surface);
  return looks;
}

}  // namespace platform

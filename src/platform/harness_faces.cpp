// The harness's measure of what a player sees of a button or a tile: the sprite rasterised at its
// own size, the rows and columns at its edges with no pixel of half opacity or more cut away, and
// what is left drawn where the renderer draws the sprite.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/harness.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace platform {
namespace {

// A pixel drawn at this alpha or more is part of the face.
constexpr Uint32 kFaceAlpha = 128;

// The transparent rim of a sprite on each side, in the sprite's own pixels.
struct Rim {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// The rim of the sprite's picture; none when it cannot be drawn.
Rim rimOf(const Sprite& sprite) {
  const int w = static_cast<int>(std::lround(sprite.pixelWidth)), h = static_cast<int>(std::lround(sprite.pixelHeight));
  SDL_RWops* rw = SDL_RWFromFile(sprite.svgPath.c_str(), "rb");
  SDL_Surface* drawn = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  SDL_Surface* s = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(drawn);
  if (!s || SDL_LockSurface(s) != 0) {
    SDL_FreeSurface(s);
    return {};
  }
  int left = s->w, top = s->h, right = 0, bottom = 0;  // the face's columns and rows, right and bottom past it
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) < kFaceAlpha) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = std::max(bottom, y + 1);
    }
  }
  const Rim rim = right > left ? Rim{static_cast<float>(left), static_cast<float>(top), static_cast<float>(s->w - right),
                                     static_cast<float>(s->h - bottom)}
                               : Rim{0, 0, static_cast<float>(s->w), static_cast<float>(s->h)};
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return rim;
}

// `drawn` less the rim, `perPixel` window pixels for each of the sprite's own on each axis.
Rect inset(const Rect& drawn, const Rim& rim, Vec2 perPixel) {
  const float left = rim.left * perPixel.x, right = rim.right * perPixel.x;
  const float top = rim.top * perPixel.y, bottom = rim.bottom * perPixel.y;
  return {drawn.x + left, drawn.y + top, std::max(0.0f, drawn.w - left - right), std::max(0.0f, drawn.h - top - bottom)};
}

// Kept to its aspect, a picture is fitted into its rect, centred.
Rect fitted(const Rect& r, float w, float h) {
  const float k = std::min(r.w / w, r.h / h);
  return {r.x + (r.w - w * k) / 2, r.y + (r.h - h * k) / 2, w * k, h * k};
}

Rect uiFace(const UiRect& rect, const UiImage& image) {
  Rect drawn = rect.screenRect();
  if (!image.sprite) return drawn;
  const Sprite& sprite = *image.sprite;
  const Rim rim = rimOf(sprite);
  if (image.type == UiImage::Type::Sliced && sprite.slice) {
    // The borders keep the canvas's scale, shrunk together when they would not fit.
    const NineSlice n = *sprite.slice;
    const float x = uiScale() * std::fabs(rect.drawScale.x), y = uiScale() * std::fabs(rect.drawScale.y);
    const float fitX = std::min(1.0f, drawn.w / std::max((n.left + n.right) * x, 1e-6f));
    const float fitY = std::min(1.0f, drawn.h / std::max((n.top + n.bottom) * y, 1e-6f));
    return inset(drawn, rim, {x * fitX, y * fitY});
  }
  if (image.preserveAspect) drawn = fitted(drawn, sprite.pixelWidth, sprite.pixelHeight);
  return inset(drawn, rim, {drawn.w / sprite.pixelWidth, drawn.h / sprite.pixelHeight});
}

Rect worldFace(const SceneObject& object, const SpriteRenderer& renderer) {
  const Sprite& sprite = *renderer.sprite;
  const Vec2 centre = mainCamera().worldToScreen(object.worldPosition());
  const float pixelsPerUnit = windowPoints().y / 10;
  const Vec3 scale = object.worldScale();
  const float w = std::fabs(scale.x) * sprite.width() * pixelsPerUnit;
  const float h = std::fabs(scale.y) * sprite.height() * pixelsPerUnit;
  const Rect drawn{centre.x - w / 2, centre.y - h / 2, w, h};
  return inset(drawn, rimOf(sprite), {w / sprite.pixelWidth, h / sprite.pixelHeight});
}

}  // namespace

Rect drawnFace(const SceneObject& object) {
  const auto* rect = object.get<UiRect>();
  const auto* image = object.get<UiImage>();
  if (rect && image) return uiFace(*rect, *image);
  const auto* renderer = object.get<SpriteRenderer>();
  if (renderer && renderer->sprite && renderer->drawMode == SpriteRenderer::DrawMode::Simple && !renderer->sprite->slice) {
    return worldFace(object, *renderer);
  }
  return rect ? rect->screenRect() : Rect{};
}

}  // namespace platform

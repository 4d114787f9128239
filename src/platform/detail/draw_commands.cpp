#include "draw_commands.h"

#include <cmath>

namespace platform {
namespace {

// Exactly equal: SDL_FRectEquals allows a tolerance.
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

void setClip(SDL_Renderer* renderer, const DrawCommand& c) { SDL_RenderSetClipRect(renderer, c.clipped ? &c.clip : nullptr); }

void run(SDL_Renderer* renderer, const DrawCommand& c) {
  if (!c.texture) {
    SDL_SetRenderDrawBlendMode(renderer, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer, &c.dst);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  const SDL_Rect* src = c.src.w > 0 ? &c.src : nullptr;
  if (!c.copyEx) SDL_RenderCopyF(renderer, c.texture, src, &c.dst);
  else SDL_RenderCopyExF(renderer, c.texture, src, &c.dst, 0, nullptr, c.flip);
}

}  // namespace

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool DrawCommand::operator==(const DrawCommand& o) const {
  return texture == o.texture && textureId == o.textureId && SDL_RectEquals(&src, &o.src) && same(dst, o.dst) &&
         sameColor(color, o.color) && flip == o.flip && copyEx == o.copyEx && blend == o.blend &&
         clipExact == o.clipExact && clipped == o.clipped &&
         (!clipped || SDL_RectEquals(&clip, &o.clip));
}

SDL_Rect reachOf(const DrawCommand& c) {
  // SDL truncates the position and the size apart, which stays within the rounded-out rectangle;
  // a rotating copy places its own surface, given a pixel of margin.
  const int margin = c.copyEx ? 1 : 0;
  const int x0 = static_cast<int>(std::floor(c.dst.x)) - margin, y0 = static_cast<int>(std::floor(c.dst.y)) - margin;
  const int x1 = static_cast<int>(std::ceil(c.dst.x + c.dst.w)) + margin;
  const int y1 = static_cast<int>(std::ceil(c.dst.y + c.dst.h)) + margin;
  SDL_Rect reach{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect clipped{};
  if (c.clipped && !SDL_IntersectRect(&reach, &c.clip, &clipped)) return {};
  return c.clipped ? clipped : reach;
}

bool stretches(const DrawCommand& c) {
  if (!c.texture || c.clipExact) return false;
  if (c.copyEx) return true;  // stretched or flipped: clipped, it lands differently as well
  int w = c.src.w, h = c.src.h;
  if (w <= 0) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
  return static_cast<int>(c.dst.w) != w || static_cast<int>(c.dst.h) != h;
}

void issueClipped(SDL_Renderer* renderer, const DrawCommands& commands, const SDL_Rect& region) {
  for (const DrawCommand& c : commands) {
    const SDL_Rect reach = reachOf(c);
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&reach, &region, &clip)) continue;  // the reach lies within its own clip
    SDL_RenderSetClipRect(renderer, &clip);
    run(renderer, c);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void issueWithin(SDL_Renderer* renderer, const DrawCommands& commands, SDL_Color paper, const SDL_Rect& region) {
  SDL_RenderSetClipRect(renderer, &region);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
  SDL_RenderFillRect(renderer, &region);
  issueClipped(renderer, commands, region);
}

void issue(SDL_Renderer* renderer, const DrawCommand* begin, const DrawCommand* end) {
  const DrawCommand* clipOf = nullptr;
  for (const DrawCommand* c = begin; c != end; ++c) {
    if (!clipOf || clipOf->clipped != c->clipped || (c->clipped && !SDL_RectEquals(&clipOf->clip, &c->clip))) setClip(renderer, *c);
    clipOf = c;
    run(renderer, *c);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform

#include "draw_commands.h"

namespace platform {
namespace {

bool same(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(const SDL_FRect& a, const SDL_FRect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool same(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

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

bool DrawCommand::operator==(const DrawCommand& o) const {
  return texture == o.texture && textureId == o.textureId && same(src, o.src) && same(dst, o.dst) &&
         same(color, o.color) && flip == o.flip && copyEx == o.copyEx && blend == o.blend && clipped == o.clipped &&
         (!clipped || same(clip, o.clip));
}

void issue(SDL_Renderer* renderer, const DrawCommand* begin, const DrawCommand* end) {
  const DrawCommand* clipOf = nullptr;
  for (const DrawCommand* c = begin; c != end; ++c) {
    if (!clipOf || clipOf->clipped != c->clipped || (c->clipped && !same(clipOf->clip, c->clip))) setClip(renderer, *c);
    clipOf = c;
    run(renderer, *c);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

}  // namespace platform

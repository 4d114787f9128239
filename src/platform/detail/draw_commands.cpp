#include "draw_commands.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  // SDL keeps these settings on the texture, so each copy sets them again; otherwise it would take
  // the tint of the texture's last use.
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  SDL_SetTextureBlendMode(c.texture, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  // A source without width stands for the whole texture.
  const SDL_Rect* src = c.src.w > 0 ? &c.src : nullptr;
  if (!c.copyEx) SDL_RenderCopyF(renderer, c.texture, src, &c.dst);
  else SDL_RenderCopyExF(renderer, c.texture, src, &c.dst, 0, nullptr, c.flip);
}

}  // namespace

bool sameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The id is compared beside the pointer because a freed texture's address can be used again. The
// clip rectangle counts only when it is applied.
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
  // For example, x 10.5 and width 5.25 reach from 10 to 16, or from 9 to 17 with the margin.
  const int x0 = static_cast<int>(std::floor(c.dst.x)) - margin, y0 = static_cast<int>(std::floor(c.dst.y)) - margin;
  const int x1 = static_cast<int>(std::ceil(c.dst.x + c.dst.w)) + margin;
  const int y1 = static_cast<int>(std::ceil(c.dst.y + c.dst.h)) + margin;
  SDL_Rect reach{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect clipped{};
  if (c.clipped && !SDL_IntersectRect(&reach, &c.clip, &clipped)) return {};
  return c.clipped ? clipped : reach;
}

SDL_Rect coverOf(const DrawCommand& c) {
  if (c.blend || c.copyEx) return {};
  // SDL truncates the position and the size apart: the pixels within that and within the
  // destination rounded in.
  const int tx = static_cast<int>(c.dst.x), ty = static_cast<int>(c.dst.y);
  const int x0 = std::max(tx, static_cast<int>(std::ceil(c.dst.x)));
  const int y0 = std::max(ty, static_cast<int>(std::ceil(c.dst.y)));
  const int x1 = std::min(tx + static_cast<int>(c.dst.w), static_cast<int>(std::floor(c.dst.x + c.dst.w)));
  const int y1 = std::min(ty + static_cast<int>(c.dst.h), static_cast<int>(std::floor(c.dst.y + c.dst.h)));
  if (x1 <= x0 || y1 <= y0) return {};
  const SDL_Rect cover{x0, y0, x1 - x0, y1 - y0};
  SDL_Rect clipped{};
  if (c.clipped && !SDL_IntersectRect(&cover, &c.clip, &clipped)) return {};
  return c.clipped ? clipped : cover;
}

bool stretches(const DrawCommand& c) {
  if (!c.texture || c.clipExact) return false;
  if (c.copyEx) return true;  // stretched or flipped: clipped, it lands differently as well
  int w = c.src.w, h = c.src.h;
  if (w <= 0) SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
  // Sizes are compared truncated, so a 64-pixel source drawn 64.7 wide does not count as
  // stretched.
  return static_cast<int>(c.dst.w) != w || static_cast<int>(c.dst.h) != h;
}

namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// What of `commands` shows within `region`: for each, where it reaches into the region (empty
// where it reaches none or later opaque commands overwrite all of that); whether the paper shows.
// Kept between calls, so a frame allocates nothing.
struct Shown {
  std::vector<SDL_Rect> parts;
  std::vector<SDL_Rect> covers;  // of the commands after the one looked at, within the region
  std::vector<SDL_Rect> left, next;  // what `covered` has yet to find covered
  bool paper = true;
};

// Appends what of `r` lies outside `cover`: up to four rectangles.
void subtract(const SDL_Rect& r, const SDL_Rect& cover, std::vector<SDL_Rect>& out) {
  SDL_Rect both{};
  if (!SDL_IntersectRect(&r, &cover, &both)) {
    out.push_back(r);
    return;
  }
  const int r1 = r.x + r.w, b1 = r.y + r.h, c1 = both.x + both.w, d1 = both.y + both.h;
  if (both.y > r.y) out.push_back({r.x, r.y, r.w, both.y - r.y});
  if (d1 < b1) out.push_back({r.x, d1, r.w, b1 - d1});
  if (both.x > r.x) out.push_back({r.x, both.y, both.x - r.x, both.h});
  if (c1 < r1) out.push_back({c1, both.y, r1 - c1, both.h});
}

// Whether `covers` together hold all of `r`. Past a few dozen pieces left, it says no.
bool covered(Shown& s, const SDL_Rect& r) {
  constexpr size_t kMostPieces = 32;
  if (std::any_of(s.covers.begin(), s.covers.end(), [&](const SDL_Rect& c) { return contains(c, r); })) return true;
  s.left.assign(1, r);
  for (const SDL_Rect& cover : s.covers) {
    s.next.clear();
    for (const SDL_Rect& piece : s.left) subtract(piece, cover, s.next);
    std::swap(s.left, s.next);
    if (s.left.empty()) return true;
    if (s.left.size() > kMostPieces) return false;
  }
  return false;
}

const Shown& shownWithin(const DrawCommands& commands, const SDL_Rect& region) {
  static Shown shown;
  shown.parts.assign(commands.size(), SDL_Rect{});
  shown.covers.clear();
  for (size_t i = commands.size(); i-- > 0;) {
    const SDL_Rect reach = reachOf(commands[i]);
    SDL_Rect part{};
    if (!SDL_IntersectRect(&reach, &region, &part)) continue;  // the reach lies within its own clip
    if (!covered(shown, part)) shown.parts[i] = part;
    const SDL_Rect cover = coverOf(commands[i]);
    SDL_Rect coverHere{};
    if (SDL_IntersectRect(&cover, &region, &coverHere)) shown.covers.push_back(coverHere);
  }
  shown.paper = !covered(shown, region);
  return shown;
}

}  // namespace

void issueWithin(SDL_Renderer* renderer, const DrawCommands& commands, SDL_Color paper, const SDL_Rect& region) {
  const Shown& shown = shownWithin(commands, region);
  if (shown.paper) {
    SDL_RenderSetClipRect(renderer, &region);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
    SDL_RenderFillRect(renderer, &region);
  }
  for (size_t i = 0; i < commands.size(); ++i) {
    if (shown.parts[i].w <= 0) continue;
    SDL_RenderSetClipRect(renderer, &shown.parts[i]);
    run(renderer, commands[i]);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void issue(SDL_Renderer* renderer, const DrawCommand* begin, const DrawCommand* end) {
  // Null until the first command, which therefore sets its clip whatever the renderer had before.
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

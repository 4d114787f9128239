/*
 * Draws a frame as a kept texture plus the commands in front of it, redrawing as little of either
 * as it can. draw() splits the commands against the previous frame, update() brings the texture up
 * to date by patching it, redrawing it whole or giving it up, and the window then gets either its
 * changed rectangles or everything. valid_ links the steps: while it is false, the texture is
 * ignored and all commands go straight to the window. The frame's commands and motion are stored
 * last, as the next frame's split compares against them.
 */
#include "cached_layer.h"

#include <utility>

#include "command_diff.h"
#include "dirty_region.h"

namespace platform {
namespace {

void clear(SDL_Renderer* renderer, SDL_Color paper) {
  SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
  SDL_RenderClear(renderer);
}

// A texture this much larger than the window, or more, is made again at the window's size.
constexpr std::int64_t kMostSpareArea = 3;  // halves: one and a half times the window's area

// Both sides must fit, and the spare area is bounded: an 800x600 texture (960000 doubled) serves a
// 700x500 window (1050000 tripled) but not a 600x400 one (720000).
bool keeps(int textureW, int textureH, int w, int h) {
  return w <= textureW && h <= textureH &&
         static_cast<std::int64_t>(textureW) * textureH * 2 <= kMostSpareArea * w * h;
}

}  // namespace

CachedLayer::~CachedLayer() { release(); }

CachedLayer& CachedLayer::operator=(CachedLayer&& other) noexcept {
  if (this == &other) return *this;
  release();
  format_ = other.format_;
  // The null left in other keeps its destructor from destroying the texture that now belongs here;
  // release() has already freed the one held before.
  target_ = std::exchange(other.target_, nullptr);
  width_ = other.width_;
  height_ = other.height_;
  textureWidth_ = other.textureWidth_;
  textureHeight_ = other.textureHeight_;
  paper_ = other.paper_;
  valid_ = std::exchange(other.valid_, false);
  kept_ = std::move(other.kept_);
  previous_ = std::move(other.previous_);
  previousMotion_ = std::move(other.previousMotion_);
  redraws_ = other.redraws_;
  redrawnPixels_ = other.redrawnPixels_;
  return *this;
}

void CachedLayer::dropTexture() {
  if (target_) SDL_DestroyTexture(target_);
  target_ = nullptr;
  width_ = height_ = textureWidth_ = textureHeight_ = 0;
}

void CachedLayer::release() {
  dropTexture();
  valid_ = false;
  kept_.clear();
  previous_.clear();
  previousMotion_.clear();
}

bool CachedLayer::redrawWhole(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h,
                              TextureBound largest) {
  if (!target_ || !largest.holds(w, h) || !keeps(textureWidth_, textureHeight_, w, h)) {
    dropTexture();  // first, so the old texture and the new are never held at once
    if (!largest.holds(w, h)) return false;
    target_ = SDL_CreateTexture(renderer, format_, SDL_TEXTUREACCESS_TARGET, w, h);
    textureWidth_ = w;
    textureHeight_ = h;
    // The copy replaces the window's pixels, so nothing of the last frame shows through.
    if (target_) SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  }
  width_ = w;
  height_ = h;
  if (!target_ || SDL_SetRenderTarget(renderer, target_) != 0) return false;  // every frame is drawn whole
  // Paper over the window's part of the texture (the rest is never shown), then the layer.
  const SDL_Rect window{0, 0, w, h};
  // Unblended, as a reused texture still holds the old layer, which translucent paper would let
  // through.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, paper.r, paper.g, paper.b, paper.a);
  SDL_RenderFillRect(renderer, &window);
  issue(renderer, layer.data(), layer.data() + layer.size());
  SDL_SetRenderTarget(renderer, nullptr);
  redrawnPixels_ = static_cast<std::int64_t>(w) * h;
  return true;
}

// Draws again only where the commands that left the layer or came into it reach.
bool CachedLayer::redrawChanged(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& layer, int w, int h) {
  CommandMatch match;
  if (!matchCommands(kept_, layer, kMaxFrameEdits, match)) return false;
  DirtyRegion dirty(w, h);
  dirty.addChanges(kept_, layer, match);
  // Growing comes before the half-window test, since it can push the area past it: in an 800x600
  // window, above 240000 pixels the whole layer is drawn instead.
  dirty.takeStretchedWhole(layer);
  if (dirty.mostOfTheWindow()) return false;
  if (SDL_SetRenderTarget(renderer, target_) != 0) return false;
  for (const SDL_Rect& r : dirty.rects()) issueWithin(renderer, layer, paper, r);
  SDL_SetRenderTarget(renderer, nullptr);
  redrawnPixels_ = dirty.area();
  return true;
}

void CachedLayer::update(SDL_Renderer* renderer, SDL_Color paper, DrawCommands layer, int w, int h,
                         TextureBound largest) {
  const bool sameView = valid_ && width_ == w && height_ == h && sameColor(paper_, paper);
  if (sameView && layer == kept_) return;
  // A patch needs a texture that still holds kept_ at this size and paper; when it declines, the
  // whole is drawn. An empty layer is never valid, but the texture stays for later.
  valid_ = !layer.empty() &&
           ((sameView && redrawChanged(renderer, paper, layer, w, h)) || redrawWhole(renderer, paper, layer, w, h, largest));
  if (valid_) ++redraws_;
  paper_ = paper;
  // Replaced only now, because redrawChanged() compares the new layer with the old one.
  kept_ = std::move(layer);
}

// Within each of `rects`: the layer (or the paper, without one), then `over` clipped to it.
void CachedLayer::drawOver(SDL_Renderer* renderer, SDL_Color paper, const DrawCommands& over,
                           const std::vector<SDL_Rect>& rects) {
  for (const SDL_Rect& r : rects) {
    if (!valid_) {
      issueWithin(renderer, over, paper, r);
      continue;
    }
    SDL_RenderCopy(renderer, target_, &r, &r);
    issueClipped(renderer, over, r);
  }
}

void CachedLayer::draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands commands, TextureBound largest,
                       WindowDamage& damage) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  CommandMatch match;
  matchCommands(previous_, commands, kMaxFrameEdits, match);  // past the limit, nothing is matched
  FrameSplit split = splitFrame(previous_, previousMotion_, commands, match);
  DrawCommands layer, over;
  for (size_t j = 0; j < commands.size(); ++j) (split.inLayer[j] ? layer : over).push_back(commands[j]);
  update(renderer, paper, std::move(layer), w, h, largest);
  // Without a usable layer, its commands must be drawn too, so the whole frame counts as the rest.
  const DrawCommands& rest = valid_ ? over : commands;
  const std::optional<std::vector<SDL_Rect>> changed = damage.changes(commands, rest, paper, w, h);
  if (changed) {
    drawOver(renderer, paper, rest, *changed);
  } else {
    const SDL_Rect window{0, 0, w, h};
    if (valid_) SDL_RenderCopy(renderer, target_, &window, &window);
    else clear(renderer, paper);
    issue(renderer, rest.data(), rest.data() + rest.size());
  }
  damage.drawn(commands, paper, w, h, changed ? &*changed : nullptr);
  // Moved out only here: rest may refer to commands, and damage reads them above.
  previous_ = std::move(commands);
  previousMotion_ = std::move(split.motion);
}

}  // namespace platform

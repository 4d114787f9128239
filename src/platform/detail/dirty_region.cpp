#include "dirty_region.h"

namespace platform {
namespace {

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

std::int64_t areaOf(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }

}  // namespace

SDL_Rect DirtyRegion::inWindow(const SDL_Rect& r) const {
  SDL_Rect out{};
  return SDL_IntersectRect(&r, &window_, &out) ? out : SDL_Rect{};
}

void DirtyRegion::add(const DrawCommand& c) { addRect(reachOf(c)); }

void DirtyRegion::addChanges(const DrawCommands& a, const DrawCommands& b, const CommandMatch& match) {
  for (size_t i = 0; i < a.size(); ++i) {
    if (!match.inA[i]) add(a[i]);
  }
  for (size_t j = 0; j < b.size(); ++j) {
    if (!match.inB[j]) add(b[j]);
  }
}

void DirtyRegion::addRect(const SDL_Rect& r) {
  const SDL_Rect in = inWindow(r);
  if (in.w <= 0 || in.h <= 0) return;
  rects_.push_back(in);
  while (mergeOverlapping()) {
  }
}

// Joins one overlapping pair whose bounding rectangle is no larger than the two apart; false when
// there is none. Other overlapping pairs stay apart: drawing the overlap twice gives its pixels
// all the same, and costs less than the corners a bounding rectangle would add.
bool DirtyRegion::mergeOverlapping() {
  for (size_t i = 0; i < rects_.size(); ++i) {
    for (size_t j = i + 1; j < rects_.size(); ++j) {
      SDL_Rect both{};
      if (!SDL_HasIntersection(&rects_[i], &rects_[j])) continue;
      SDL_UnionRect(&rects_[i], &rects_[j], &both);
      if (areaOf(both) > areaOf(rects_[i]) + areaOf(rects_[j])) continue;
      rects_[i] = both;
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(j));
      return true;
    }
  }
  return false;
}

void DirtyRegion::takeStretchedWhole(const DrawCommands& commands) {
  bool grown = true;
  while (grown) {
    grown = false;
    for (const DrawCommand& c : commands) {
      if (!stretches(c)) continue;
      const SDL_Rect reach = inWindow(reachOf(c));
      for (SDL_Rect& r : rects_) {
        if (!SDL_HasIntersection(&r, &reach) || contains(r, reach)) continue;
        SDL_UnionRect(&r, &reach, &r);
        grown = true;
      }
    }
    while (mergeOverlapping()) {
    }
  }
}

std::int64_t DirtyRegion::area() const {
  std::int64_t sum = 0;
  for (const SDL_Rect& r : rects_) sum += areaOf(r);
  return sum;
}

}  // namespace platform

/*
 * Compares each frame's commands with those of the last frame drawn, redraws only the rectangles
 * that differ and queues them for the window. draw() gets the rectangles from changes(), issues
 * the commands and hands both to drawn(), which records the frame for the next comparison;
 * present() then empties the queue. Several frames may be drawn before one present, so their
 * rectangles add up.
 */
#include "window_damage.h"

#include <utility>

#include "command_diff.h"
#include "dirty_region.h"

namespace platform {
namespace {

// More rectangles than this waiting for one present (frames drawn and not shown, as a screenshot
// does) and the present shows the whole window.
constexpr size_t kMaxPendingRects = 32;

}  // namespace

std::optional<std::vector<SDL_Rect>> WindowDamage::changes(const DrawCommands& frame, SDL_Color paper, int w,
                                                           int h) const {
  if (!keepsPixels_ || !holds_ || w != width_ || h != height_ || !sameColor(paper, paper_)) return std::nullopt;
  CommandMatch match;
  if (!matchCommands(shown_, frame, kMaxFrameEdits, match)) return std::nullopt;
  DirtyRegion dirty(w, h);
  dirty.addChanges(shown_, frame, match);
  dirty.takeStretchedWhole(frame);
  if (dirty.mostOfTheWindow()) return std::nullopt;
  return dirty.rects();
}

void WindowDamage::draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands frame) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  const std::optional<std::vector<SDL_Rect>> changed = changes(frame, paper, w, h);
  if (changed) {
    for (const SDL_Rect& r : *changed) issueWithin(renderer, frame, paper, r);
  } else {
    issueWithin(renderer, frame, paper, SDL_Rect{0, 0, w, h});
  }
  // Comes after changes(), which still needs the previous frame in shown_.
  drawn(std::move(frame), paper, w, h, changed ? &*changed : nullptr);
}

void WindowDamage::drawn(DrawCommands frame, SDL_Color paper, int w, int h, const std::vector<SDL_Rect>* rects) {
  // With 30 rectangles waiting, 3 more would make 33, over the limit of 32: whole_ is set and
  // nothing more is queued until a present clears it. An empty list queues nothing.
  if (!rects || pending_.size() + rects->size() > kMaxPendingRects) whole_ = true;
  if (!whole_) pending_.insert(pending_.end(), rects->begin(), rects->end());
  lastDrawnPixels_ = static_cast<std::int64_t>(w) * h;
  if (rects) {
    lastDrawnPixels_ = 0;
    for (const SDL_Rect& r : *rects) lastDrawnPixels_ += static_cast<std::int64_t>(r.w) * r.h;
  }
  shown_ = std::move(frame);
  paper_ = paper;
  width_ = w;
  height_ = h;
  // Without kept pixels this stays false, so the next changes() returns nothing and that frame is
  // drawn whole.
  holds_ = keepsPixels_;
}

void WindowDamage::forget() {
  holds_ = false;
  whole_ = true;
  shown_.clear();
  pending_.clear();
}

void WindowDamage::present(SDL_Renderer* renderer, SDL_Window* window) {
  if (whole_ || !keepsPixels_ || !window) {
    SDL_RenderPresent(renderer);
    ++wholePresents_;
    presentedPixels_ += static_cast<std::int64_t>(width_) * height_;
  } else {
    SDL_RenderFlush(renderer);  // the surface holds every command issued
    // With nothing pending the window is left as it is, yet the call still counts as a partial
    // present.
    if (!pending_.empty()) SDL_UpdateWindowSurfaceRects(window, pending_.data(), static_cast<int>(pending_.size()));
    ++partialPresents_;
    for (const SDL_Rect& r : pending_) presentedPixels_ += static_cast<std::int64_t>(r.w) * r.h;
  }
  whole_ = false;
  pending_.clear();
}

}  // namespace platform

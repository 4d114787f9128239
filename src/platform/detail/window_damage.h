// What the window's surface holds and what of it the window has yet to show. The software
// renderer draws into the window's surface, which keeps its pixels from one frame to the next:
// a frame that differs from the last in a few rectangles (a dragged tile's old and new place, a
// badge, a pressed button) is drawn and shown there alone. A frame of another size or paper, the
// first, a scene switched or most of the window changed is drawn and shown whole, and so is every
// frame of a renderer whose back buffer does not keep its pixels (OpenGL, WebGL).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "draw_commands.h"

namespace platform {

class WindowDamage {
 public:
  // Whether the surface keeps its pixels between presents (set once the renderer is known).
  void setKeepsPixels(bool keeps) { keepsPixels_ = keeps; forget(); }

  // Where `frame` (over `paper`, in a w x h output) differs from what the surface holds: its
  // commands that came, went or changed, grown over each stretched copy of `over` (the commands
  // drawn over the cached layer, which a rectangle must take whole). Nothing when the frame is to
  // be drawn whole.
  std::optional<std::vector<SDL_Rect>> changes(const DrawCommands& frame, const DrawCommands& over, SDL_Color paper,
                                               int w, int h) const;
  // The surface now holds `frame`, drawn again within `rects` (nullptr: whole).
  void drawn(DrawCommands frame, SDL_Color paper, int w, int h, const std::vector<SDL_Rect>* rects);
  // What the surface holds is not known (the window was made again, a target drawn elsewhere).
  void forget();
  // The window must show all of it again (it was uncovered), though the surface is intact.
  void showWhole() { whole_ = true; }

  // Shows what was drawn since the last present: those rectangles of the surface, or all of it.
  void present(SDL_Renderer* renderer, SDL_Window* window);

  // Figures of the presents so far, for tests and benchmarks.
  std::uint64_t partialPresents() const { return partialPresents_; }
  std::uint64_t wholePresents() const { return wholePresents_; }
  std::int64_t presentedPixels() const { return presentedPixels_; }

 private:
  bool keepsPixels_ = false;
  bool holds_ = false;  // the surface holds `shown_` over `paper_` at width_ x height_
  DrawCommands shown_;
  SDL_Color paper_{};
  int width_ = 0, height_ = 0;
  bool whole_ = true;  // the next present shows the whole surface
  std::vector<SDL_Rect> pending_;  // else these rectangles
  std::uint64_t partialPresents_ = 0, wholePresents_ = 0;
  std::int64_t presentedPixels_ = 0;
};

}  // namespace platform

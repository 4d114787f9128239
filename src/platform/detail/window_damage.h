// What the window's surface holds, drawing a frame there only where it differs, and what of it
// the window has yet to show. The software renderer draws into the window's surface, which keeps
// its pixels from one frame to the next: a frame that differs from the last in a few rectangles
// (a dragged tile's old and new place, a badge, a pressed button) is drawn and shown there alone,
// each rectangle filled with paper and the commands that reach into it drawn clipped to it, which
// gives the pixels of drawing the whole frame. A frame of another size or paper, the first, a
// scene switched or most of the window changed is drawn and shown whole, and so is every frame of
// a renderer whose back buffer does not keep its pixels (OpenGL, WebGL).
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

  // Draws `frame` over `paper` into the renderer's output (the window): where it differs from what
  // the surface holds, or all of it.
  void draw(SDL_Renderer* renderer, SDL_Color paper, DrawCommands frame);
  // The surface now holds `frame`, drawn whole by the caller.
  void drawnWhole(DrawCommands frame, SDL_Color paper, int w, int h) { drawn(std::move(frame), paper, w, h, nullptr); }
  // What the surface holds is not known (the window was made again, a target drawn elsewhere).
  void forget();
  // The window must show all of it again (it was uncovered), though the surface is intact.
  void showWhole() { whole_ = true; }

  // Shows what was drawn since the last present: those rectangles of the surface, or all of it.
  void present(SDL_Renderer* renderer, SDL_Window* window);

  // Figures of the frames drawn and the presents so far, for tests and benchmarks.
  std::int64_t lastDrawnPixels() const { return lastDrawnPixels_; }  // of the last frame drawn
  std::uint64_t partialPresents() const { return partialPresents_; }
  std::uint64_t wholePresents() const { return wholePresents_; }
  std::int64_t presentedPixels() const { return presentedPixels_; }

 private:
  // Where `frame` differs from what the surface holds: its commands that came, went or changed,
  // grown over each stretched copy they cut. Nothing when the frame is to be drawn whole.
  std::optional<std::vector<SDL_Rect>> changes(const DrawCommands& frame, SDL_Color paper, int w, int h) const;
  // The surface now holds `frame`, drawn again within `rects` (nullptr: whole).
  void drawn(DrawCommands frame, SDL_Color paper, int w, int h, const std::vector<SDL_Rect>* rects);

  bool keepsPixels_ = false;
  bool holds_ = false;  // the surface holds `shown_` over `paper_` at width_ x height_
  DrawCommands shown_;
  SDL_Color paper_{};
  int width_ = 0, height_ = 0;
  bool whole_ = true;  // the next present shows the whole surface
  std::vector<SDL_Rect> pending_;  // else these rectangles
  std::int64_t lastDrawnPixels_ = 0;
  std::uint64_t partialPresents_ = 0, wholePresents_ = 0;
  std::int64_t presentedPixels_ = 0;
};

}  // namespace platform

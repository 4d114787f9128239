// The part of the window to draw again: rectangles within it, each grown until no stretched copy
// crosses its edge (see stretches()); they may overlap.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "command_diff.h"
#include "draw_commands.h"

namespace platform {

class DirtyRegion {
 public:
  DirtyRegion(int width, int height) : window_{0, 0, width, height} {}

  // Adds what `c` may touch.
  void add(const DrawCommand& c);
  // Adds what the commands of `a` and of `b` that `match` (between the two) leaves out may touch:
  // those that went, came or changed.
  void addChanges(const DrawCommands& a, const DrawCommands& b, const CommandMatch& match);
  // Grows the rectangles over every stretched copy of `commands` that reaches into one.
  void takeStretchedWhole(const DrawCommands& commands);

  const std::vector<SDL_Rect>& rects() const { return rects_; }
  std::int64_t area() const;
  // Beyond half the window, one pass over it all costs less than the pieces.
  bool mostOfTheWindow() const { return area() * 2 > static_cast<std::int64_t>(window_.w) * window_.h; }

 private:
  SDL_Rect inWindow(const SDL_Rect& r) const;
  void addRect(const SDL_Rect& r);
  bool mergeOverlapping();

  SDL_Rect window_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace platform

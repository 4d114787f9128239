#include "layer_split.h"

#include <SDL.h>

namespace platform {
namespace {

// The same picture, wherever and however strongly it is drawn: a tile carried or fading.
bool sameArt(const DrawCommand& a, const DrawCommand& b) {
  if (a.texture != b.texture || a.textureId != b.textureId) return false;
  if (!a.texture) return a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b;
  return SDL_RectEquals(&a.src, &b.src) && a.flip == b.flip;
}

// Whether a changed command carries on a change of the last frame: the same art was drawn there,
// changed as well, and is gone now.
bool carriesOn(const DrawCommand& c, const DrawCommands& previous, const std::vector<Motion>& previousMotion,
               const CommandMatch& match) {
  for (size_t i = 0; i < previous.size(); ++i) {
    if (!match.inA[i] && previousMotion[i] != Motion::Still && sameArt(previous[i], c)) return true;
  }
  return false;
}

bool overlapsAny(const SDL_Rect& reach, const std::vector<SDL_Rect>& over) {
  for (const SDL_Rect& r : over) {
    if (SDL_HasIntersection(&reach, &r)) return true;
  }
  return false;
}

}  // namespace

FrameSplit splitFrame(const DrawCommands& previous, const std::vector<Motion>& previousMotion,
                      const DrawCommands& commands, const CommandMatch& match) {
  FrameSplit split;
  split.motion.resize(commands.size(), Motion::Still);
  split.inLayer.resize(commands.size(), true);
  std::vector<SDL_Rect> overLayer;  // the reach of each command drawn over the layer so far
  for (size_t j = 0; j < commands.size(); ++j) {
    if (!match.inB[j]) {
      split.motion[j] = carriesOn(commands[j], previous, previousMotion, match) ? Motion::Moving : Motion::Fresh;
    }
    const SDL_Rect reach = reachOf(commands[j]);
    if (split.motion[j] == Motion::Moving || overlapsAny(reach, overLayer)) {
      split.inLayer[j] = false;
      overLayer.push_back(reach);
    }
  }
  return split;
}

}  // namespace platform

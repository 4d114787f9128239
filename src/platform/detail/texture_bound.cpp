/*
 * Asks the renderer for its largest texture, with kSoftwareLargestSide for a side it leaves at
 * zero, or for both when there is no renderer or the query fails.
 */
#include "texture_bound.h"

#include <algorithm>

namespace platform {
namespace {

int sideOrDefault(int named) { return named > 0 ? named : kSoftwareLargestSide; }

}  // namespace

TextureBound largestTexture(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return {kSoftwareLargestSide, kSoftwareLargestSide};
  TextureBound bound{sideOrDefault(info.max_texture_width), sideOrDefault(info.max_texture_height)};
  // Caps even a larger side named by the software renderer.
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    bound = {std::min(bound.width, kSoftwareLargestSide), std::min(bound.height, kSoftwareLargestSide)};
  }
  return bound;
}

}  // namespace platform

// A frame as a list of renderer calls (texture copies and filled rectangles, each with its tint,
// blending and clip), so that what changed since the last frame can be told apart from the rest
// and only that drawn again (window_damage.h).
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform {

struct DrawCommand {
  SDL_Texture* texture = nullptr;  // nullptr: fill `dst` with `color`
  std::uint64_t textureId = 0;     // the cache's name for the texture (addresses are reused)
  SDL_Rect src{};                  // w == 0: the whole texture
  SDL_FRect dst{};
  SDL_Color color{255, 255, 255, 255};  // tint of a copy, colour of a fill
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  bool copyEx = false;  // through SDL_RenderCopyExF, as world sprites are (it scales its own way)
  bool blend = true;  // an opaque texture at full alpha is copied, an opaque colour filled, without blending
  bool clipExact = false;  // a stretched piece alike along where it stretches: clipping it cuts it exactly
  bool clipped = false;
  SDL_Rect clip{};

  bool operator==(const DrawCommand& o) const;
};

using DrawCommands = std::vector<DrawCommand>;

// Whether two colours are the same, alpha included.
bool sameColor(const SDL_Color& a, const SDL_Color& b);

// Issues `commands` to `renderer` in order; it leaves the draw colour blending, as the engine sets it.
void issue(SDL_Renderer* renderer, const DrawCommand* begin, const DrawCommand* end);
// Fills `region` with `paper` and issues, clipped to it, those of `commands` that reach into it:
// the same pixels there as issuing them all over paper, when no stretched copy crosses its edge.
// What a later opaque command overwrites there whole is left out, the paper too.
void issueWithin(SDL_Renderer* renderer, const DrawCommands& commands, SDL_Color paper, const SDL_Rect& region);

// The pixels a command may touch (its destination rounded out, within its clip); empty when it
// touches none.
SDL_Rect reachOf(const DrawCommand& c);
// The pixels an opaque command surely overwrites, whatever lay there (empty for one that blends,
// or that SDL turns); within the pixels SDL writes for it, however it rounds the destination.
SDL_Rect coverOf(const DrawCommand& c);
// Whether the command is a stretched or flipped copy: clipping one changes where SDL samples
// its source, so a partial redraw must take it whole.
bool stretches(const DrawCommand& c);

}  // namespace platform

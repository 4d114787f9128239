// The floor of a drag frame: a bare SDL program, no engine, that draws what the least a frame of
// the play scene must (one opaque window-sized texture and one blended tile that moves) with the
// software renderer on the dummy video driver, as the drag benchmark of the real play scene does:
// the whole window copied and presented each frame, and, as the game's software path does, only
// the tile's old and new rectangles. scripts/bench sets the drag beside the partial floor; on the
// real display the floor is present_floor.cpp.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

namespace {

// A texture of one colour in `format` (the window's for the layer, so copying it converts nothing).
SDL_Texture* filledTexture(SDL_Renderer* r, int w, int h, Uint32 argb, bool blended, Uint32 format) {
  std::vector<Uint32> pixels(static_cast<size_t>(w) * h, argb);
  SDL_Texture* t = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STATIC, w, h);
  SDL_UpdateTexture(t, nullptr, pixels.data(), w * 4);
  SDL_SetTextureBlendMode(t, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return t;
}

// The tile's old and new rectangles: the layer copied into each, the tile drawn, the two shown.
void partialFrame(SDL_Renderer* r, SDL_Window* window, SDL_Texture* background, SDL_Texture* tile, SDL_Rect last,
                  SDL_Rect at) {
  SDL_Rect both[2] = {last, at};
  for (const SDL_Rect& part : both) SDL_RenderCopy(r, background, &part, &part);
  SDL_RenderCopy(r, tile, nullptr, &at);
  SDL_RenderFlush(r);
  SDL_UpdateWindowSurfaceRects(window, both, 2);
}

void floorFrames(benchmark::State& state, bool partial) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  SDL_Window* window = SDL_CreateWindow("floor", 0, 0, w, h, 0);
  SDL_Renderer* r = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) {
    state.SkipWithError(SDL_GetError());
    SDL_Quit();
    return;
  }
  const int tileSide = h / 8;  // a tile of a 5 x 5 board
  SDL_Texture* background = filledTexture(r, w, h, 0xFFF6F1E7u, false, SDL_GetWindowPixelFormat(window));
  SDL_Texture* tile = filledTexture(r, tileSide, tileSide, 0xE0C06040u, true, SDL_PIXELFORMAT_ARGB8888);
  SDL_RenderCopy(r, background, nullptr, nullptr);
  SDL_RenderPresent(r);
  int frame = 0;
  SDL_Rect last{0, 0, tileSide, tileSide};
  for (auto _ : state) {
    SDL_Rect at{(frame * 7) % (w - tileSide), (frame * 3) % (h - tileSide), tileSide, tileSide};
    if (partial) {
      partialFrame(r, window, background, tile, last, at);
    } else {
      SDL_RenderCopy(r, background, nullptr, nullptr);
      SDL_RenderCopy(r, tile, nullptr, &at);
      SDL_RenderPresent(r);
    }
    last = at;
    ++frame;
  }
  state.SetLabel(partial ? "one tile moved, its two rectangles drawn and shown, software"
                         : "one window-sized texture and one tile, software");
  SDL_DestroyTexture(tile);
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_Quit();
}
void BM_RenderFloor(benchmark::State& state) { floorFrames(state, false); }
void BM_RenderFloorPartial(benchmark::State& state) { floorFrames(state, true); }
BENCHMARK(BM_RenderFloorPartial)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderFloor)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

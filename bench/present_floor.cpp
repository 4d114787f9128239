// The floor of a drag frame as the player's display sees it: a bare SDL program, no engine, in a
// window of the given size on the real video driver (X11 under Xvfb in scripts/measure-play-cpu),
// that keeps the still picture (one window-sized layer) and moves one blended tile a frame at 60
// frames a second, drawing and presenting only the tile's old and new rectangles through the
// window surface, as the game's software path does. It runs for the given seconds, or until its
// window is closed.
//   present_floor WIDTH HEIGHT SECONDS
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

namespace {

SDL_Surface* filled(int w, int h, Uint32 format, Uint32 argb, bool blended) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24));
  SDL_SetSurfaceBlendMode(s, blended ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return s;
}

bool closed() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: present_floor WIDTH HEIGHT SECONDS\n");
    return 2;
  }
  const int w = std::atoi(argv[1]), h = std::atoi(argv[2]);
  const Uint64 ms = static_cast<Uint64>(std::atof(argv[3]) * 1000);
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (w <= 0 || h <= 0 || SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "present_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("present floor", 0, 0, w, h, 0);
  SDL_Surface* screen = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!screen) {
    std::fprintf(stderr, "present_floor: %s\n", SDL_GetError());
    return 1;
  }
  const int side = h / 8;  // a tile of a 5 x 5 board
  SDL_Surface* layer = filled(w, h, screen->format->format, 0xFFF6F1E7u, false);
  SDL_Surface* tile = filled(side, side, SDL_PIXELFORMAT_ARGB8888, 0xE0C06040u, true);
  SDL_BlitSurface(layer, nullptr, screen, nullptr);
  SDL_UpdateWindowSurface(window);
  const Uint64 start = SDL_GetTicks64();
  SDL_Rect last{0, 0, side, side};
  for (int frame = 1; SDL_GetTicks64() - start < ms && !closed(); ++frame) {
    SDL_Rect at{(frame * 7) % (w - side), (frame * 3) % (h - side), side, side};
    SDL_Rect both[2] = {last, at};
    SDL_Rect under = last;
    SDL_BlitSurface(layer, &under, screen, &under);
    SDL_Rect to = at;
    SDL_BlitSurface(layer, &to, screen, &to);
    to = at;
    SDL_BlitSurface(tile, nullptr, screen, &to);
    SDL_UpdateWindowSurfaceRects(window, both, 2);
    last = at;
    const Uint64 due = start + static_cast<Uint64>(frame) * 1000 / 60;
    const Uint64 now = SDL_GetTicks64();
    if (due > now) SDL_Delay(static_cast<Uint32>(due - now));
  }
  SDL_FreeSurface(tile);
  SDL_FreeSurface(layer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

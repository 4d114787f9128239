// SDL_image, mapped with the first picture the engine decodes or writes rather than at exec: the
// first frame (a title on paper) needs none, and the library brings the libraries of decoders the
// game never reads with (JPEG, TIFF, WebP and theirs). The engine calls SDL_image by its own names;
// on the desktop those calls land here and go on to the mapped library. The browser build links
// SDL_image in.
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

void* library = nullptr;  // mapped once, for the rest of the process

// The library's call of `name` in `slot`, mapping the library first; false (SDL's error set) when
// it cannot be had.
template <typename F>
bool resolve(F& slot, const char* name) {
  if (slot) return true;
  if (!library) library = SDL_LoadObject(kLibrary);
  if (library) slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
  return slot != nullptr;
}

decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
decltype(&IMG_SavePNG_RW) savePng = nullptr;
decltype(&IMG_Quit) quit = nullptr;

}  // namespace

extern "C" {

SDL_Surface* SDLCALL IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
  return resolve(loadSizedSvg, "IMG_LoadSizedSVG_RW") ? loadSizedSvg(src, width, height) : nullptr;
}

int SDLCALL IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
  if (resolve(savePng, "IMG_SavePNG_RW")) return savePng(surface, dst, freedst);
  if (dst && freedst) SDL_RWclose(dst);
  return -1;
}

// Nothing to end where nothing was mapped.
void SDLCALL IMG_Quit(void) {
  if (library && resolve(quit, "IMG_Quit")) quit();
}

}  // extern "C"
#endif

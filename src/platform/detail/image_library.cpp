// SDL_image, mapped with the first picture the engine decodes or writes rather than at exec: the
// first frame (a title on paper) needs none, and the library brings the libraries of decoders the
// game never reads with (JPEG, TIFF, WebP and theirs). The engine calls SDL_image by its own names;
// on the desktop those calls land here and go on to the mapped library. The browser build links
// SDL_image in.
#ifndef __EMSCRIPTEN__
#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

namespace {

constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

// The library's calls, mapped once for the rest of the process; pictures are decoded on worker
// threads too, so the first use from any thread maps it (a function-local static is made once).
struct ImageCalls {
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvg = nullptr;
  decltype(&IMG_SavePNG_RW) savePng = nullptr;
  decltype(&IMG_Quit) quit = nullptr;
};

std::atomic<bool> mapped{false};

template <typename F>
F call(void* library, const char* name) {
  return library ? reinterpret_cast<F>(SDL_LoadFunction(library, name)) : nullptr;
}

const ImageCalls& imageCalls() {
  static const ImageCalls calls = [] {
    void* library = SDL_LoadObject(kLibrary);
    mapped = library != nullptr;
    return ImageCalls{call<decltype(&IMG_LoadSizedSVG_RW)>(library, "IMG_LoadSizedSVG_RW"),
                      call<decltype(&IMG_SavePNG_RW)>(library, "IMG_SavePNG_RW"),
                      call<decltype(&IMG_Quit)>(library, "IMG_Quit")};
  }();
  return calls;
}

}  // namespace

extern "C" {

SDL_Surface* SDLCALL IMG_LoadSizedSVG_RW(SDL_RWops* src, int width, int height) {
  const auto load = imageCalls().loadSizedSvg;
  return load ? load(src, width, height) : nullptr;
}

int SDLCALL IMG_SavePNG_RW(SDL_Surface* surface, SDL_RWops* dst, int freedst) {
  if (const auto save = imageCalls().savePng) return save(surface, dst, freedst);
  if (dst && freedst) SDL_RWclose(dst);
  return -1;
}

// Nothing to end where nothing was mapped.
void SDLCALL IMG_Quit(void) {
  if (mapped && imageCalls().quit) imageCalls().quit();
}

}  // extern "C"
#endif

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
#include <unistd.h>
#define VELMORA_OPENS_LINKS_WITH_XDG_OPEN 1
#endif

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "input_queue.h"
#include "renderer.h"

namespace platform {
namespace {

// An SDL write stream that appends to a string, so the PNG goes through the atomic file write.
SDL_RWops* stringWriter(std::string& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &out;
  rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
  rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t n) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * n);
    return n;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

std::string resolve(const std::string& path) {
  if (!path.empty() && path[0] == kDirSeparator) return path;
  return persistentDataPath() + kDirSeparator + path;
}

bool encodePng(SDL_Surface* surface, std::string& png) {
  SDL_RWops* rw = stringWriter(png);
  return rw && IMG_SavePNG_RW(surface, rw, 1) == 0 && !png.empty();
}

#ifndef __EMSCRIPTEN__  // the page shows the browser build's messages: web_page.cpp
// SDL falls back to an X11 message box whatever the video driver, so the dummy driver with a
// display at hand would still show one and wait.
bool messageBoxShowable() {
  const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (driver && (SDL_strcasecmp(driver, "dummy") == 0 || SDL_strcasecmp(driver, "offscreen") == 0)) return false;
  return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}
#endif

// SDL starts xdg-open in a child process and cannot hear whether it ran, so its absence is looked
// for here, along PATH as the child would.
bool linkOpenerExists() {
#if defined(VELMORA_OPENS_LINKS_WITH_XDG_OPEN)
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    const size_t colon = rest.find(':');
    const std::string_view folder = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    const std::filesystem::path opener = std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
    if (access(opener.c_str(), X_OK) == 0) return true;
  }
  return false;
#else
  return true;
#endif
}

// The running engine's window; nullptr while it is stopped.
SDL_Window* window() {
  const EngineState* engine = currentEngine();
  return engine ? engine->window : nullptr;
}

}  // namespace

#ifndef __EMSCRIPTEN__
bool showErrorMessage(const std::string& title, const std::string& message) {
  if (!messageBoxShowable()) return false;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
    log(std::string("cannot show a message box: ") + SDL_GetError());
    return false;
  }
  return true;
}
#endif

bool openUrl(const std::string& url) {
  if (!linkOpenerExists()) {
    log("cannot open link " + url + ": no xdg-open on PATH");
    return false;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    log("cannot open link " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

std::string clipboardText() {
  if (!engineRunning()) return {};
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void setWindowTitle(const std::string& title) {
  if (SDL_Window* w = window()) SDL_SetWindowTitle(w, title.c_str());
}

std::string windowTitle() {
  SDL_Window* w = window();
  return w ? SDL_GetWindowTitle(w) : std::string();
}

#ifndef __EMSCRIPTEN__  // the page's clipboard and share sheet: web_page.cpp
bool setClipboardText(const std::string& text) {
  if (!engineRunning()) return false;
  return SDL_SetClipboardText(text.c_str()) == 0;
}

bool shareText(const std::string& text) { return setClipboardText(text); }

void askToPaste() { queuePastedText(clipboardText()); }

std::string pageAddress() { return {}; }
#endif

bool captureScreen(const std::string& path) {
  std::string target = resolve(path);
  if (!engineRunning()) {
    log("cannot capture the screen to " + target + ": the engine is not running");
    return false;
  }
  EngineState& s = engineState();
  drawFrame();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(s.renderer, &w, &h);
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  bool read = shot && SDL_RenderReadPixels(s.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  std::string png;
  bool encoded = read && encodePng(shot, png);
  if (shot) SDL_FreeSurface(shot);
  presentFrame();
  if (!encoded) {
    log("cannot capture the screen to " + target + ": " + SDL_GetError());
    return false;
  }
  return writeFileAtomicLogged(target, png);
}

}  // namespace platform

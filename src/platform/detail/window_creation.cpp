#include "window_creation.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/log.h"

#include "engine_state.h"
#include "renderer_choice.h"
#include "texture_bound.h"

namespace platform {
namespace {

// Without a GPU device, OpenGL could only be a software rasteriser: asking it by name would load
// it (80 ms and 60 MB here) to learn nothing.
bool graphicsDevicePresent() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

// GL_RENDERER of an OpenGL renderer's context; "" when the renderer does not draw with OpenGL.
std::string glRendererName(SDL_Renderer* renderer, bool& usesOpenGl) {
  SDL_RendererInfo info{};
  usesOpenGl = SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0;
  if (!usesOpenGl) return "";
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

// An accelerated renderer, or nullptr where its OpenGL would only be a software rasteriser (unless
// `override` insists on it).
SDL_Renderer* accelerated(SDL_Window* window, const char* override, bool headless) {
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!r) {
    log(std::string("no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    return nullptr;
  }
  bool usesOpenGl = false;
  const std::string name = glRendererName(r, usesOpenGl);
  if (!usesOpenGl || chooseRenderer(name, override, headless) == RendererKind::Accelerated) return r;
  log("OpenGL is a software rasteriser (" + name + "), drawing in software");
  SDL_DestroyRenderer(r);
  return nullptr;
}

// The software renderer draws into the window's surface, which keeps its pixels: a frame draws
// and shows only what changed.
void keepToTheWindowsPixels(EngineState& s, const SDL_RendererInfo& info) {
  const bool software = info.name && std::strcmp(info.name, "software") == 0;
  s.damage.setKeepsPixels(software && SDL_GetWindowSurface(s.window) != nullptr);
}

}  // namespace

bool openWindowAndRenderer(const std::string& title, int width, int height, bool headless) {
  EngineState& s = engineState();
  const char* override = std::getenv("VELMORA_RENDERER");
  const RendererChoice forced = forcedRenderer(override, headless);
  if (!forced.warning.empty()) log(forced.warning);
  const RendererKind first =
      forced.kind ? *forced.kind : graphicsDevicePresent() ? RendererKind::Accelerated : RendererKind::Software;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (first == RendererKind::Accelerated) flags |= SDL_WINDOW_OPENGL;  // else SDL makes the window again
  s.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!s.window) {
    log(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  if (first == RendererKind::Accelerated) s.renderer = accelerated(s.window, override, headless);
  if (!s.renderer) {
    // Presenting through OpenGL would cost the CPU and memory the software renderer saves.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    s.renderer = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!s.renderer) {
    log(std::string("cannot create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(s.window);
    s.window = nullptr;
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(s.renderer, &info);
  keepToTheWindowsPixels(s, info);
  s.largestTexture = largestTexture(s.renderer);
  log(std::string("drawing with the ") + (info.name ? info.name : "?") + " renderer, textures up to " +
      std::to_string(s.largestTexture.width) + "x" + std::to_string(s.largestTexture.height));
  return true;
}

}  // namespace platform

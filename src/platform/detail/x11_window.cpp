#include "x11_window.h"

#include <SDL_syswm.h>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);

// SDL loads the X library at run time, and so does this: the game links no X library of its own.
class X11Library {
 public:
  X11Library() : handle_(SDL_LoadObject("libX11.so.6")) {}
  ~X11Library() {
    if (handle_) SDL_UnloadObject(handle_);
  }
  X11Library(const X11Library&) = delete;
  X11Library& operator=(const X11Library&) = delete;

  template <class F>
  F function(const char* name) const {
    return handle_ ? reinterpret_cast<F>(SDL_LoadFunction(handle_, name)) : nullptr;
  }

 private:
  void* handle_;
};

}  // namespace

std::optional<X11WindowFacts> x11WindowFacts(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  const X11Library x11;
  const auto getGeometry = x11.function<GetGeometry>("XGetGeometry");
  const auto getAttributes = x11.function<GetAttributes>("XGetWindowAttributes");
  if (!getGeometry || !getAttributes) return std::nullopt;
  Display* display = info.info.x11.display;
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!getGeometry(display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) return std::nullopt;
  XWindowAttributes rootAttributes{};
  if (!getAttributes(display, root, &rootAttributes)) return std::nullopt;
  return X11WindowFacts{static_cast<int>(width), static_cast<int>(height),
                        (rootAttributes.all_event_masks & SubstructureRedirectMask) != 0};
}
#else
std::optional<X11WindowFacts> x11WindowFacts(SDL_Window*) { return std::nullopt; }
#endif

}  // namespace platform

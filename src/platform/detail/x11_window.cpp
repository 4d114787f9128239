/*
 * Talks to the X server over the connection SDL already has open, for what is asked of X directly:
 * the connection's descriptor, its queued events, the window's real geometry and the text of a key
 * press. X11Connection::of() looks the Xlib functions up by name and stores them in Parts with the
 * display and window; the other methods call through those pointers. Built without SDL's X11
 * driver, of() returns nothing and the other methods give empty answers.
 */
#include "x11_window.h"

#include <SDL_syswm.h>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xutil.h>  // XComposeStatus, for XLookupString
#endif

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

using ConnectionNumber = int (*)(Display*);
using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
using GetAttributes = int (*)(Display*, Window, XWindowAttributes*);
using LookupString = int (*)(XKeyEvent*, char*, int, KeySym*, XComposeStatus*);

}  // namespace

// SDL loads the X library at run time, and so does this: the game links no X library of its own.
class X11Library {
 public:
  X11Library() : handle_(SDL_LoadObject("libX11.so.6")) {}
  ~X11Library() {
    if (handle_) SDL_UnloadObject(handle_);
  }
  // A copy would unload the same handle a second time.
  X11Library(const X11Library&) = delete;
  X11Library& operator=(const X11Library&) = delete;

  template <class F>
  F function(const char* name) const {
    // A library that failed to load gives nullptr for every name, so callers need only check the
    // pointer they get.
    return handle_ ? reinterpret_cast<F>(SDL_LoadFunction(handle_, name)) : nullptr;
  }

 private:
  void* handle_;
};

namespace {

// The X window behind `window`, or nothing.
std::optional<SDL_SysWMinfo> x11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo reads the version from the struct, so it has to be filled in before the
  // call.
  SDL_VERSION(&info.version);
  // A build with the X11 driver can still run on another one, such as Wayland, hence the subsystem
  // check.
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

}  // namespace

// The display and window are SDL's and are not closed here, so they are valid only while SDL keeps
// them. The library is held beside the function pointers because unloading it would leave them
// dangling.
struct X11Connection::Parts {
  X11Library library;
  Display* display = nullptr;
  int (*flush)(Display*) = nullptr;
  int (*queued)(Display*, int) = nullptr;
  GetGeometry getGeometry = nullptr;
  GetAttributes getAttributes = nullptr;
  LookupString lookupString = nullptr;
  Window window = 0;
  int fd = -1;
};

std::optional<X11Connection> X11Connection::of(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = x11InfoOf(window);
  if (!info) return std::nullopt;
  auto parts = std::make_unique<Parts>();
  const auto connectionNumber = parts->library.function<ConnectionNumber>("XConnectionNumber");
  parts->flush = parts->library.function<int (*)(Display*)>("XFlush");
  parts->queued = parts->library.function<int (*)(Display*, int)>("XEventsQueued");
  // Only these three are required; facts() and typedText() check for their own functions and
  // return nothing without them.
  if (!connectionNumber || !parts->flush || !parts->queued) return std::nullopt;
  parts->getGeometry = parts->library.function<GetGeometry>("XGetGeometry");
  parts->getAttributes = parts->library.function<GetAttributes>("XGetWindowAttributes");
  parts->lookupString = parts->library.function<LookupString>("XLookupString");
  parts->display = info->info.x11.display;
  parts->window = info->info.x11.window;
  parts->fd = connectionNumber(parts->display);
  return X11Connection(std::move(parts));
}

int X11Connection::fd() const { return parts_->fd; }

bool X11Connection::flushAndCheckQueue() const {
  parts_->flush(parts_->display);
  // QueuedAlready counts events Xlib has already read, without touching the connection. Those no
  // longer make the descriptor readable, so a wait on fd() alone would miss them.
  return parts_->queued(parts_->display, QueuedAlready) > 0;
}

std::optional<X11WindowFacts> X11Connection::facts() const {
  if (!parts_->getGeometry || !parts_->getAttributes) return std::nullopt;
  Window root = 0;
  int x = 0, y = 0;
  unsigned width = 0, height = 0, border = 0, depth = 0;
  if (!parts_->getGeometry(parts_->display, parts_->window, &root, &x, &y, &width, &height, &border, &depth)) {
    return std::nullopt;
  }
  XWindowAttributes rootAttributes{};
  if (!parts_->getAttributes(parts_->display, root, &rootAttributes)) return std::nullopt;
  // X lets one client at a time select SubstructureRedirectMask on the root window, and a window
  // manager does so; all_event_masks combines the selections of all clients.
  return X11WindowFacts{static_cast<int>(width), static_cast<int>(height),
                        (rootAttributes.all_event_masks & SubstructureRedirectMask) != 0};
}

std::string X11Connection::typedText(const SDL_SysWMmsg& message) const {
  if (message.subsystem != SDL_SYSWM_X11 || message.msg.x11.event.type != KeyPress || !parts_->lookupString) return {};
  // Copied because XLookupString takes a pointer to a non-const event.
  XKeyEvent key = message.msg.x11.event.xkey;
  char text[8] = {};
  const int length = parts_->lookupString(&key, text, sizeof text - 1, nullptr, nullptr);
  return std::string(text, static_cast<size_t>(length > 0 ? length : 0));
}
#else
struct X11Connection::Parts {};

std::optional<X11Connection> X11Connection::of(SDL_Window*) { return std::nullopt; }

int X11Connection::fd() const { return -1; }

bool X11Connection::flushAndCheckQueue() const { return false; }

std::optional<X11WindowFacts> X11Connection::facts() const { return std::nullopt; }

std::string X11Connection::typedText(const SDL_SysWMmsg&) const { return {}; }
#endif

// These are defined here, where Parts is complete, as unique_ptr needs that to delete it. A
// moved-from connection has null parts_, so its methods must not be called.
X11Connection::X11Connection(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
X11Connection::X11Connection(X11Connection&&) noexcept = default;
X11Connection& X11Connection::operator=(X11Connection&&) noexcept = default;
X11Connection::~X11Connection() = default;

}  // namespace platform

// What the X server itself says about the game's window. SDL keeps its own idea of the window's
// size, and under X without a window manager that idea is wrong after a fullscreen request:
// nobody acts on the request, yet SDL takes the window for the size of the screen.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct X11WindowFacts {
  int width = 0;  // the window's size as the X server has it
  int height = 0;
  bool managed = false;  // a window manager runs (it redirects the root window's children)
};

// The game's connection to the X server, for a wait of the engine's own on its socket and for
// what the server says about the window.
class X11Connection {
 public:
  // The connection `window` is shown through when it is an X window; nothing under another video
  // driver or when the X library cannot be reached.
  static std::optional<X11Connection> of(SDL_Window* window);
  X11Connection(X11Connection&&) noexcept;
  X11Connection& operator=(X11Connection&&) noexcept;
  ~X11Connection();

  int fd() const;
  // Sends the requests Xlib holds back; true when events it has already read off the socket wait
  // in its queue (poll() on the socket would not see them).
  bool flushAndCheckQueue() const;
  // The window's facts as the X server has them now; nothing when the server cannot tell.
  std::optional<X11WindowFacts> facts() const;
  // What a key press among SDL's window-system messages types by the keyboard's layout and the
  // modifiers held, without an input method ("?" for Shift+/ in the US); empty for any other
  // message. The game keeps SDL's text input off, so that an input method leaves its keys alone.
  std::string typedText(const SDL_SysWMmsg& message) const;

 private:
  struct Parts;
  explicit X11Connection(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace platform

// Xlib reads the locale's whole table of compose sequences (about 6000 lines, parsed a character
// at a time: 8 ms of a 40 ms start here) when SDL opens its input method during SDL_Init. The
// game reads keys, never typed text, so SDL starts over an empty table unless the player names a
// table of their own (XCOMPOSEFILE).
#pragma once

namespace platform {

// Points XCOMPOSEFILE at an empty file while it lives, where the player has not set it; the
// variable is gone again afterwards, so what the game starts later (a browser, sync) gets the
// player's own compose keys.
class EmptyComposeTable {
 public:
  EmptyComposeTable();
  ~EmptyComposeTable();
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  bool set_ = false;
};

}  // namespace platform

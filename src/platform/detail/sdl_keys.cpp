/*
 * Turns SDL key events into the game's keys and modifiers. Digits are tried first by position on
 * the keyboard, then letters and named keys by the symbol the layout gives.
 */
#include "sdl_keys.h"

namespace platform {
namespace {

Key namedKeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_SPACE: return Key::Space;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_INSERT: return Key::Insert;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_UP: return Key::Up;
    case SDLK_DOWN: return Key::Down;
    case SDLK_F1: return Key::F1;
    case SDLK_F11: return Key::F11;
    default: return Key::Count;
  }
}

// SDL numbers the top row 1..9 then 0, and the keypad the same way.
int digitOfScancode(SDL_Scancode code, SDL_Scancode one, SDL_Scancode zero) {
  // Zero follows nine in scancode order, so it is tested first; SDL_SCANCODE_4 gives 33 - 30 + 1 =
  // 4.
  if (code == zero) return 0;
  if (code >= one && code < zero) return code - one + 1;
  return -1;
}

int digitOfKeysym(const SDL_Keysym& k) {
  int top = digitOfScancode(k.scancode, SDL_SCANCODE_1, SDL_SCANCODE_0);
  return top >= 0 ? top : digitOfScancode(k.scancode, SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_0);
}

}  // namespace

// Going by scancode keeps digits working where the layout's top row types other symbols. The
// letter step needs Key's letters consecutive from A.
Key keyOf(const SDL_Keysym& k) {
  if (int digit = digitOfKeysym(k); digit >= 0) return digitKey(digit);
  if (k.sym >= SDLK_a && k.sym <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k.sym - SDLK_a));
  return namedKeyOf(k.sym);
}

Modifiers modifiersOf(Uint16 m) { return {(m & KMOD_CTRL) != 0, (m & KMOD_SHIFT) != 0, (m & KMOD_ALT) != 0}; }

}  // namespace platform

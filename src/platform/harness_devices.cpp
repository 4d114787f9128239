// The harness's keyboard, touch screen and gamepad: SDL events and SDL's virtual joystick, so a
// test's key presses, touches and pad buttons pass through the engine's own translation of SDL
// input.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/harness.h"

#include "engine_state.h"
#include "window_size.h"

namespace platform {
namespace {

// The SDL button on a game controller behind each PadButton, in PadButton's order.
constexpr SDL_GameControllerButton kPadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
// pressPad() indexes the table by PadButton, so a button added to the enum without an entry here
// must not compile.
static_assert(std::size(kPadButtons) == static_cast<size_t>(PadButton::Count));

SDL_Keycode namedKeycode(Key key) {
  switch (key) {
    case Key::Back: return SDLK_ESCAPE;
    case Key::Enter: return SDLK_RETURN;
    case Key::Space: return SDLK_SPACE;
    case Key::Backspace: return SDLK_BACKSPACE;
    case Key::Delete: return SDLK_DELETE;
    case Key::Insert: return SDLK_INSERT;
    case Key::Left: return SDLK_LEFT;
    case Key::Right: return SDLK_RIGHT;
    case Key::Up: return SDLK_UP;
    case Key::Down: return SDLK_DOWN;
    case Key::F1: return SDLK_F1;
    case Key::F11: return SDLK_F11;
    default: return SDLK_UNKNOWN;
  }
}

// Letters and digits are found by their distance from the first of their run, so Key must keep
// each run unbroken and in order. A key 2 past Key::A gives SDLK_a + 2, which is SDLK_c. The rest
// go by name, and a key not listed there becomes SDLK_UNKNOWN.
SDL_Keycode keycodeOf(Key key) {
  int letter = static_cast<int>(key) - static_cast<int>(Key::A);
  if (letter >= 0 && letter < 26) return SDLK_a + letter;
  if (int digit = digitOf(key); digit >= 0) return SDLK_0 + digit;
  return namedKeycode(key);
}

Uint16 sdlModifiers(Modifiers m) {
  return static_cast<Uint16>((m.ctrl ? KMOD_LCTRL : 0) | (m.shift ? KMOD_LSHIFT : 0) | (m.alt ? KMOD_LALT : 0));
}

// SDL's keyboard layout gives the key's position; the engine reads digits by position.
SDL_Keysym keysymOf(SDL_Keycode code, Modifiers modifiers) {
  SDL_Keysym k{};
  k.sym = code;
  k.scancode = SDL_GetScancodeFromKey(code);
  k.mod = sdlModifiers(modifiers);
  return k;
}

// A table, because SDL numbers keypad 0 after keypad 9, so adding the digit to SDLK_KP_0 would
// give wrong keys. `digit` must be 0 to 9.
SDL_Keycode keypadDigit(int digit) {
  constexpr SDL_Keycode kKeypad[] = {SDLK_KP_0, SDLK_KP_1, SDLK_KP_2, SDLK_KP_3, SDLK_KP_4,
                                     SDLK_KP_5, SDLK_KP_6, SDLK_KP_7, SDLK_KP_8, SDLK_KP_9};
  return kKeypad[digit];
}

// Only queues the event, which SDL copies; the engine meets it in the next step. SDL's own
// keyboard state does not change, since no real key moved.
void pushKey(const SDL_Keysym& keysym, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.windowID = SDL_GetWindowID(engineState().window);
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym = keysym;
  SDL_PushEvent(&e);
}

// The harness's touch screen, as SDL numbers touch devices.
constexpr SDL_TouchID kTouchScreen = 1;

void pushFinger(Uint32 type, Vec2 p, int finger) {
  const WindowSize w = windowSizeInPoints();
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = kTouchScreen;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as fractions of the window: in a window of 1280 x 720, the point
  // (640, 180) is sent as (0.5, 0.25).
  e.tfinger.x = p.x / w.width;
  e.tfinger.y = p.y / w.height;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0 : 1;
  e.tfinger.windowID = SDL_GetWindowID(engineState().window);
  SDL_PushEvent(&e);
}

// Clamped before scaling, so an input beyond 1 cannot overflow 16 bits. 1 gives 32767, -1 gives
// -32767 and 0.5 gives 16384.
Sint16 axisValue(float v) { return static_cast<Sint16>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)); }

}  // namespace

void Harness::tapKey(Key key, Modifiers modifiers) {
  SDL_Keysym k = keysymOf(keycodeOf(key), modifiers);
  pushKey(k, true);
  // A step between the two events lets the game see the key held for a frame.
  step();
  pushKey(k, false);
  step();
}

void Harness::typeDigits(std::string_view digits, DigitKeys from) {
  for (char c : digits) {
    // Other characters are skipped, so "1 2" types the same as "12".
    if (c < '0' || c > '9') continue;
    int d = c - '0';
    SDL_Keysym k = keysymOf(from == DigitKeys::Keypad ? keypadDigit(d) : SDLK_0 + d, {});
    pushKey(k, true);
    // The release comes before the next digit, so in "11" the second 1 is a new press and not a
    // repeat of a held key.
    pushKey(k, false);
  }
  step();
}

void Harness::typeText(std::string_view text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = SDL_GetWindowID(engineState().window);
  // SDL's text field has a fixed size. One byte is left over, and the zeroed event makes it the
  // ending null; longer text is cut to fit.
  std::memcpy(e.text.text, text.data(), std::min(text.size(), sizeof e.text.text - 1));
  SDL_PushEvent(&e);
  step();
}

void Harness::touchScreen(Vec2 p, int finger) {
  pushFinger(SDL_FINGERDOWN, p, finger);
  step();
}

void Harness::slideFinger(Vec2 p, int finger) {
  pushFinger(SDL_FINGERMOTION, p, finger);
  step();
}

void Harness::liftFinger(Vec2 p, int finger) {
  pushFinger(SDL_FINGERUP, p, finger);
  step();
}

bool Harness::connectGamepad() {
  // A second call keeps the pad that is plugged in and steps no frame.
  if (virtualPad_ >= 0) return true;
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  // Every axis and button present, so joystick button i is controller button i.
  desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
  desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
  desc.name = "Harness gamepad";
  // A failed attach gives a negative index, for which the open returns null, so the one check
  // below covers both calls.
  SDL_Joystick* joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&desc));
  if (!joystick) return false;
  // The instance id is kept because it stays with the device, while a device index can shift as
  // others come and go.
  virtualPad_ = SDL_JoystickInstanceID(joystick);
  step();
  return true;
}

void Harness::disconnectGamepad() {
  if (virtualPad_ < 0) return;
  // Detaching takes a device index, so the index that the pad has now is looked up from its
  // instance id.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == virtualPad_) SDL_JoystickDetachVirtual(i);
  }
  // Gives back the handle opened in connectGamepad(); this has to come before the id is reset, as
  // the handle is found through it.
  SDL_JoystickClose(SDL_JoystickFromInstanceID(virtualPad_));
  virtualPad_ = -1;
  step();
}

void Harness::pressPad(PadButton button) {
  SDL_Joystick* joystick = SDL_JoystickFromInstanceID(virtualPad_);
  // Without a pad nothing is pressed and no frame is stepped, unlike tiltStick(), which steps
  // either way.
  if (!joystick || button == PadButton::Count) return;
  int sdlButton = kPadButtons[static_cast<size_t>(button)];
  SDL_JoystickSetVirtualButton(joystick, sdlButton, SDL_PRESSED);
  // The button state is set on the device and not queued as an event, so without this step the
  // release would overwrite the press unseen.
  step();
  SDL_JoystickSetVirtualButton(joystick, sdlButton, SDL_RELEASED);
  step();
}

// The stick stays where it is put until the next call, so a test centres it with (0, 0).
void Harness::tiltStick(float x, float y) {
  if (SDL_Joystick* joystick = SDL_JoystickFromInstanceID(virtualPad_)) {
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, axisValue(x));
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, axisValue(y));
  }
  step();
}

}  // namespace platform

#include "sdl_events.h"


#include "platform/audio_player.h"
#include "platform/engine.h"

#include "audio_device.h"
#include "desktop_follow.h"
#include "engine_state.h"
#include "gamepads.h"
#include "input_queue.h"
#include "raise_calls.h"
#include "sdl_keys.h"
#ifndef __EMSCRIPTEN__
#include "speech_dispatcher.h"
#endif
#include "window_fit.h"
#include "window_size.h"

static_assert(std::uint32_t{platform::kAudioOpeningDone} == SDL_USEREVENT, "the engine's events come first of the user events");

namespace platform {
namespace {

// Ctrl+V, or Shift+Insert, while text typing is on. The browser's page hands over its own paste.
bool pasteKey(const SDL_Keysym& key) {
#ifdef __EMSCRIPTEN__
  (void)key;
  return false;
#else
  const bool ctrl = (key.mod & KMOD_CTRL) != 0, shift = (key.mod & KMOD_SHIFT) != 0;
  return textTyping() && ((ctrl && key.sym == SDLK_v) || (shift && key.sym == SDLK_INSERT));
#endif
}

void handleKey(const SDL_KeyboardEvent& k, bool down) {
  if (down && !k.repeat) {
    bool altEnter = k.keysym.sym == SDLK_RETURN && (k.keysym.mod & KMOD_ALT);
    if (k.keysym.sym == SDLK_F11 || altEnter) setFullscreen(!fullscreen());
    if (pasteKey(k.keysym)) askToPaste();
  }
  if (k.repeat) return;
  Key key = keyOf(k.keysym);
  if (key == Key::Count) return;
  queueInput({.kind = down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp,
              .key = key,
              .modifiers = modifiersOf(k.keysym.mod)});
}

// Away from the player: quiet, and the game's clocks of play stop. A frame runs at once, so a
// clock of play that ticks with the frames sees the moment the player left or came back, not the
// next frame some idle spell later.
void setFocused(bool focused) {
  if (engineState().focused != focused) requestFrame();
  engineState().focused = focused;
  pauseAllAudio(!focused);
}

void handleWindow(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      settleWindowSize();
      requestFrame();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
      engineState().damage.showWhole();  // uncovered: what the window showed there is gone
      requestFrame();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: requestFrame(); break;
    default: break;
  }
}

Vec2 at(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }


// Fingers on the screen itself: a touch pad's (an indirect device) move the mouse pointer already.
bool onTheScreen(SDL_TouchID device) {
  const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
  return device != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
         type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// The first finger down is the pointer until it lifts; SDL's copies of touches as mouse events are
// switched off (and skipped where they still come), as are its touches made from the mouse. A
// finger's place is a share of the window's size.
void handleFinger(const SDL_TouchFingerEvent& f) {
  using Kind = InputEvent::Kind;
  InputState& input = engineState().input;
  if (!onTheScreen(f.touchId)) return;
  const bool down = f.type == SDL_FINGERDOWN;
  if (down && !input.fingerDown) {
    input.fingerDown = true;
    input.finger = f.fingerId;
  }
  if (!input.fingerDown || input.finger != f.fingerId) return;
  const WindowSize w = windowSizeInPoints();
  const Vec2 p{f.x * w.width, f.y * w.height};
  if (f.type == SDL_FINGERUP) input.fingerDown = false;
  queueInput({down ? Kind::PointerDown : f.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove, p});
}

bool fromTouch(Uint32 mouse) { return mouse == SDL_TOUCH_MOUSEID; }

}  // namespace

void handleSdlEvent(const SDL_Event& e) {
  using Kind = InputEvent::Kind;
  switch (e.type) {
    case SDL_QUIT: quitApp(); break;
    // A phone sends these when the app is switched away and back: quiet, as on focus loss.
    case SDL_APP_WILLENTERBACKGROUND: setFocused(false); break;
    case SDL_APP_DIDENTERFOREGROUND: setFocused(true); break;
    case SDL_WINDOWEVENT: handleWindow(e.window); break;
    case SDL_KEYDOWN: handleKey(e.key, true); break;
    case SDL_KEYUP: handleKey(e.key, false); break;
    // SDL sends text only where its text input is on; with it off, under X the key press itself
    // tells it.
    case SDL_TEXTINPUT: queueTypedText(e.text.text); break;
    case SDL_SYSWMEVENT:
      if (engineState().x11 && e.syswm.msg && !textTyping()) queueTypedText(engineState().x11->typedText(*e.syswm.msg));
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && !fromTouch(e.button.which)) {
        queueInput({Kind::PointerDown, at(e.button.x, e.button.y)});
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && !fromTouch(e.button.which)) {
        queueInput({Kind::PointerUp, at(e.button.x, e.button.y)});
      }
      break;
    case SDL_MOUSEMOTION:
      if (!fromTouch(e.motion.which)) queueInput({Kind::PointerMove, at(e.motion.x, e.motion.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(e.tfinger); break;
    case SDL_MOUSEWHEEL: {
      float notches = e.wheel.preciseY;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      queueInput({Kind::Wheel, pointerScreenPosition(), Key::Count, notches});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERAXISMOTION: handleGamepadEvent(e); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET: requestFrame(); break;
    case kAudioOpeningDone: finishOpeningAudioDevice(); break;
    case kRaiseCalled: answerRaiseCall(); break;
#ifndef __EMSCRIPTEN__
    case kVoiceFault: logVoiceFault(); break;
#endif
    case kDesktopSettingHeard: applyHeardDesktopSettings(); break;
    default: break;
  }
}

void startSystemTextInput(bool on) {
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

void pumpSdlEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleSdlEvent(e);
}

}  // namespace platform

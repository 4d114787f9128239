// Everything the engine holds while it runs (internal to src/platform): the SDL objects, the
// scene, input, sound, textures, layout and the rest. startEngine makes the one instance and
// stopEngine destroys it, so a stopped engine keeps nothing for the next start.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/context.h"
#include "platform/core/geometry.h"
#include "platform/font.h"
#include "platform/voice.h"
#include "platform/world.h"

#include "audio_mixer.h"
#include "contacts.h"
#include "desktop_follow.h"
#include "gamepads.h"
#include "input_queue.h"
#include "pointer_routing.h"
#include "raise_calls.h"
#include "scene_store.h"
#include "text_fits.h"
#include "texture_bound.h"
#include "texture_caches.h"
#include "ui_layout.h"
#include "window_damage.h"
#include "window_size.h"
#include "x11_window.h"
#ifndef __EMSCRIPTEN__
#include "loop_sleep.h"
#endif

namespace platform {

struct EngineState {
  // The context the engine made because none was current (declared first, so it goes last).
  std::unique_ptr<Context> ownContext = Context::unlessOneIsCurrent();

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TextureBound largestTexture{kSoftwareLargestSide, kSoftwareLargestSide};  // the renderer's
  Color paper;
  bool running = false;  // set once startEngine has opened everything
  bool quit = false;
  bool insideFrameLoop = false;  // runEngine's loop is running
  int presentedFrames = 0;  // counted up to the second, after which the input and sound devices open
  std::string presentedScene;  // the scene the last presented frame showed
  bool focused = true;  // the window has the focus and the app is in the foreground
  bool browserPage = false;        // EngineOptions::browserPage
  bool fullscreenOffered = true;   // EngineOptions::fullscreenOffered, and the page's answer
  Uint64 startCounter = 0;
  bool frameRequested = true;  // another frame is due soon
  float textScale = 1;          // see setTextScale
  bool reducedMotion = false;   // see setReducedMotion
  std::string interfaceLanguage;  // see setInterfaceLanguage
  std::optional<bool> systemReducedMotion;  // the system's wish, once asked
  bool readerListening = false;  // see readerListening(); always so in the browser build
  bool readingAloud = false;      // see setReadingAloud
  VoiceMaker makeVoice;           // EngineOptions::voice
  std::unique_ptr<Voice> voice;   // while reading aloud, unless the system has none
  WindowSize windowSize;
  std::uint64_t windowShapeVersion = 0;  // up by one with each change of windowSize
  WindowDamage damage;  // what the window's surface holds and has yet to show
  std::optional<X11Connection> x11;  // when the window is an X window
#ifndef __EMSCRIPTEN__
  std::unique_ptr<LoopSleep> sleep;  // the frame loop's sleep between passes
#endif
  std::unique_ptr<RaiseCallListener> raiseCalls;  // when a later start may call the window forward
  DesktopFollow desktopFollow;  // the desktop's settings heard while the game runs

  SceneState scenes;
  Camera camera;
  InputState input;
  PointerPress press;
  std::set<ContactPair> lastOverlaps;  // the contact pass's overlaps of the last frame
  LayoutPass layoutPass;
  GamepadState gamepads;
  AudioMixer mixer;
  TextureCaches textures;
  TextFits textFits;  // the sizes texts were fitted to their boxes at
  std::map<std::string, FontRef> fonts;  // by folder and name, so a changed data folder is honoured
};

// The engine's state from the start of startEngine to the end of stopEngine; nullptr otherwise.
EngineState* currentEngine();
// The same for what only works while the engine is there: aborts, saying so, when it is not.
EngineState& engineState();

// Seconds since the engine started, from the performance counter.
double secondsSinceStart();

// Reads the window and render output sizes into the layout's WindowSize.
void refreshWindowSize();

}  // namespace platform

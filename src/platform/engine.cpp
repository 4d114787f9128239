#include "platform/core/run_objects.h"
#include "platform/engine.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/audio_player.h"
#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/scene.h"

#include "audio_device.h"
#include "compose_table.h"
#include "contacts.h"
#include "engine_state.h"
#include "frame.h"
#include "frame_pass.h"
#include "gamepads.h"
#include "input_queue.h"
#include "pointer_routing.h"
#include "raise_calls.h"
#include "renderer.h"
#include "scene_store.h"
#include "sdl_events.h"
#include "texture_cache.h"
#include "window_creation.h"
#include "window_fit.h"
#include "window_size.h"
#ifdef __EMSCRIPTEN__
#include "browser_page.h"
#endif

namespace platform {
namespace {

// The running engine's state: made by startEngine, destroyed by stopEngine.
std::unique_ptr<EngineState> engine;

[[noreturn]] void notRunning() {
  std::fprintf(stderr, "platform: the engine is not running\n");
  std::abort();
}

// Xlib ends the process with exit() when the display goes away, from inside a frame. Tearing the
// scene graph down from static destructors then would touch objects mid-use, so an exit from inside
// the frame loop leaves at once; every file the game writes is already complete on disk.
void leaveIfStillRunning() {
  if (engine && engine->insideFrameLoop) std::_Exit(1);
}

// The C library keeps its exit handlers for the whole process: the guard goes in once, with the
// first start, and looks at whichever engine runs when the process exits.
void guardExitWhileRunning() { [[maybe_unused]] static const int installed = std::atexit(leaveIfStillRunning); }


bool dummyVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

// 80 % of the display, at 16:9.
void defaultWindowSize(int& w, int& h) {
  SDL_Rect usable{0, 0, 1600, 900};
  SDL_GetDisplayUsableBounds(0, &usable);
  float fw = usable.w * 0.8f, fh = usable.h * 0.8f;
  if (fw / fh > 16.0f / 9.0f) fw = fh * 16.0f / 9.0f;
  else fh = fw * 9.0f / 16.0f;
  w = std::max(static_cast<int>(fw), 640);
  h = std::max(static_cast<int>(fh), 360);
}

void installSdlLog() {
  setLogSink([](std::string_view line) {
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
  });
}

void drawAndPresent() {
  EngineState& s = engineState();
  if (!s.renderer) return;
  drawFrame();
  presentFrame();
  if (s.presentedScene != currentSceneName()) {
    s.presentedScene = currentSceneName();  // scripts/measure-first-frame times these lines
    log("scene " + s.presentedScene + " presented");
  }
  if (s.presentedFrames >= 2) return;
  if (++s.presentedFrames == 1) {
    debugLog("start: first frame presented");
    log("first frame presented");
    return;
  }
  // Probing for gamepads takes a few milliseconds: the window shows something first, and the
  // first scene has begun what it does after its first frame (the boot's wait counts from the
  // second). The sound device opens with the first sound (audio_player.cpp).
  openGamepads();
  debugLog("gamepads open");
}

}  // namespace

EngineState* currentEngine() { return engine.get(); }

EngineState& engineState() {
  if (!engine) notRunning();
  return *engine;
}

double secondsSinceStart() {
  EngineState& s = engineState();
  return static_cast<double>(SDL_GetPerformanceCounter() - s.startCounter) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void refreshWindowSize() {
  EngineState& s = engineState();
  if (!s.window) return;
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(s.window, &w, &h);
  if (s.renderer) SDL_GetRendererOutputSize(s.renderer, &pw, &ph);
  if (w <= 0 || h <= 0) return;
  float ratio = pw > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
  setWindowSize({static_cast<float>(w), static_cast<float>(h), ratio});
}

void setPaper(Color paper) {
  if (engine) engine->paper = paper;
}

bool startEngine(const EngineOptions& options) {
  if (engine) return engine->running;
  engine = std::make_unique<EngineState>();
  EngineState& s = *engine;
  setDataFolderName(options.dataFolder);
  s.paper = options.paper;
  s.makeVoice = options.voice;
  if (options.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");  // a windowed game, not a video player
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");            // the click that focuses the window counts
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");                  // touches are read as touches
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  debugLog("start: SDL starting");
  if (EmptyComposeTable compose; SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    log(std::string("cannot start SDL: ") + SDL_GetError());
    engine.reset();
    return false;
  }
  debugLog("start: SDL video up");
  int w = options.width, h = options.height;
  if (w <= 0 || h <= 0) defaultWindowSize(w, h);
  if (!openWindowAndRenderer(options.title, w, h, options.headless || dummyVideo())) {
    engine.reset();
    SDL_Quit();
    return false;
  }
  debugLog("start: window and renderer made");
  SDL_SetRenderDrawBlendMode(s.renderer, SDL_BLENDMODE_BLEND);
  s.x11 = X11Connection::of(s.window);
  if (s.x11) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // for the text of key presses
#ifndef __EMSCRIPTEN__
  s.sleep = std::make_unique<LoopSleep>(s.x11 ? &*s.x11 : nullptr);
  // After the sleep, which its thread rings.
  if (!options.secondStartFolder.empty()) {
    s.raiseCalls = listenForRaiseCalls(options.secondStartFolder, s.x11.has_value());
  }
#endif
#ifdef __EMSCRIPTEN__
  s.browserPage = true;
  s.fullscreenOffered = options.fullscreenOffered && pageOffersFullscreen();
#else
  s.browserPage = options.browserPage;
  s.fullscreenOffered = options.fullscreenOffered;
#endif
  if (!s.browserPage && options.minimumWidth > 0 && options.minimumHeight > 0) {
    SDL_SetWindowMinimumSize(s.window, options.minimumWidth, options.minimumHeight);
  }
  limitWindowToTheLargestTexture();
  SDL_StopTextInput();
  debugLog("start: frame loop's sleep and raise calls ready");
  // The PNG writer starts itself with the first screenshot; the SVG reader needs no start.
  TTF_Init();
  debugLog("start: font library up");
  if (options.headless || dummyVideo()) {
    s.mixer.opensInline = true;
    openGamepads();
  }

  s.running = true;
  s.quit = false;
  s.startCounter = SDL_GetPerformanceCounter();
  setFrameTimes(0, 0, 0);
  refreshWindowSize();
  installSdlLog();
  if (!options.firstScene.empty()) loadScene(options.firstScene);
  debugLog("start: engine running");
  requestFrame();
  guardExitWhileRunning();
  return true;
}

FramePass runFramePass(FrameLoop& loop) {
  EngineState& s = engineState();
  pumpSdlEvents();
  if (s.quit) return {FramePass::Next::Quit, 0};
  double now = secondsSinceStart();
  const float wake = earliestRoutineWake();  // walks the scene: once per pass
  bool due = takeFrameRequest() || hasQueuedInput() || Scene::hasPendingScene() || anyAnimationPlaying() ||
             picturesArrived() || wake <= static_cast<float>(now);
  if (!due) return {FramePass::Next::WaitForEvent, static_cast<double>(wake) - now};  // endless with no deadline
  if (loop.lastFrame >= 0 && now - loop.lastFrame < loop.minInterval) {
    requestFrame();  // still due once the cap allows it
    return {FramePass::Next::Delay, loop.minInterval - (now - loop.lastFrame)};
  }
  loop.lastFrame = loop.frameTimeFor(now);
  beginFrame(static_cast<float>(now), now);
  runFrameLogic();
  drawAndPresent();
  if (s.quit) return {FramePass::Next::Quit, 0};
  return loop.afterFrame(secondsSinceStart());
}

#ifndef __EMSCRIPTEN__
void waitBeforeNextPass(const FramePass& pass) {
  EngineState& s = engineState();
  if (pass.next == FramePass::Next::WaitForEvent && s.sleep) s.sleep->sleep(pass.seconds);
  if (pass.next == FramePass::Next::Delay) SDL_Delay(static_cast<Uint32>(std::ceil(pass.seconds * 1000)));
}

void wakeFrameLoop() {
  if (LoopSleep* sleep = engine ? engine->sleep.get() : nullptr) sleep->ring();
}

int runEngine() {
  if (!engineRunning()) return 1;
  FrameLoop loop;
  engine->insideFrameLoop = true;
  for (FramePass pass = runFramePass(loop); pass.next != FramePass::Next::Quit; pass = runFramePass(loop)) {
    waitBeforeNextPass(pass);
  }
  engine->insideFrameLoop = false;
  return 0;
}
#endif

void stepFrame(float dt) {
  if (!engineRunning()) return;
  awaitPicturesDrawnAside();  // a stepped frame comes a frame's time after the last
  pumpSdlEvents();
  takeFrameRequest();
  beginFrame(gameTime() + dt, realTime() + dt);
  runFrameLogic();
  drawAndPresent();
}

// What needs SDL goes while SDL is still there; then the state itself, and the context with it
// when the engine made that. The window and the sound go first: the player sees the game end at
// once, while the run's objects may still finish their files (the first start's level files).
void stopEngine() {
  if (!engineRunning()) return;
  EngineState& s = *engine;
  s.raiseCalls.reset();  // first: a later start hears nothing from a game on its way out
  s.voice.reset();       // before SDL goes: its thread pushes SDL events until then
  followDesktopSettings(false);
  pauseAllAudio(true);
  SDL_HideWindow(s.window);
  Scene::clearAll();
  endRun();
  closeAudioDevice();  // first: an opening still under way ends before another subsystem quits
  closeGamepads();
  releaseRenderCaches();
  TTF_Quit();
  IMG_Quit();
  SDL_DestroyRenderer(s.renderer);
  SDL_DestroyWindow(s.window);
  setLogSink({});
  setFrameTimes(0, 0, 0);
  engine.reset();
  SDL_Quit();
}

bool engineRunning() { return engine && engine->running; }

bool windowFocused() { return !engine || engine->focused; }

void quitApp() {
  if (engine) engine->quit = true;
}

int windowWidth() {
  WindowSize w = windowSizeInPoints();
  return static_cast<int>(std::lround(w.width * w.pixelRatio));
}

int windowHeight() {
  WindowSize w = windowSizeInPoints();
  return static_cast<int>(std::lround(w.height * w.pixelRatio));
}

void setFullscreen(bool on) {
  if (!engine || !engine->window || !engine->fullscreenOffered) return;
#ifdef __EMSCRIPTEN__
  askPageForFullscreen(on);  // the page's resize event brings the new size
  log(std::string("fullscreen asked ") + (on ? "on" : "off"));
#else
  SDL_SetWindowFullscreen(engine->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  settleWindowSize();
  const WindowSize size = windowSizeInPoints();
  log(std::string("fullscreen ") + (fullscreen() ? "on" : "off") + ", layout " + std::to_string(std::lround(size.width)) +
      "x" + std::to_string(std::lround(size.height)));
  requestFrame();
#endif
}

bool fullscreen() {
#ifdef __EMSCRIPTEN__
  return pageIsFullscreen();
#else
  return engine && engine->window && (SDL_GetWindowFlags(engine->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
#endif
}

bool fullscreenAvailable() { return engine && engine->fullscreenOffered; }

}  // namespace platform

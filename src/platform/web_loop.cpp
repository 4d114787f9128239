// The frame loop of the browser build: one pass per animation frame of the browser, which paces
// the frames itself. When a pass finds nothing due, the loop stops asking for animation frames,
// as the desktop loop sleeps: any event SDL receives from the page, or the time the next routine
// wakes, starts it again. A browser tells of no gamepad press, it is read each
// pass, so while a gamepad is connected the loop keeps its passes.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/core/run_objects.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "frame_pass.h"

// web/velmora-lib.js: calling it links in the helpers SDL2's inline scripts need.
extern "C" void velmora_sdl_helpers();

namespace platform {
namespace {

// A display faster than 60 Hz still gets at most about 60 frames a second; at 60 Hz every
// animation frame may draw, whatever its jitter.
constexpr double kBrowserFrameInterval = 1.0 / 75.0;

// The longest timeout a browser keeps: a longer one fires at once.
constexpr double kLongestTimeoutMs = 2147483647.0;

struct BrowserLoop {
  FrameLoop frames;
  bool paused = false;
  long wakeTimer = 0;  // emscripten_set_timeout's id while paused with a deadline, else 0
};

void wake(BrowserLoop& loop) {
  if (!loop.paused) return;
  loop.paused = false;
  if (loop.wakeTimer != 0) emscripten_clear_timeout(loop.wakeTimer);
  loop.wakeTimer = 0;
  emscripten_resume_main_loop();
}

void wakeAfterTimeout(void* arg) {
  BrowserLoop& loop = *static_cast<BrowserLoop*>(arg);
  loop.wakeTimer = 0;
  wake(loop);
}

// SDL calls this for every event it queues, from the page's event handlers.
int SDLCALL wakeOnEvent(void* arg, SDL_Event*) {
  wake(*static_cast<BrowserLoop*>(arg));
  return 0;
}

// An endless `seconds` (nothing waits on time) waits for an event alone.
void pause(BrowserLoop& loop, double seconds) {
  loop.paused = true;
  emscripten_pause_main_loop();
  if (std::isinf(seconds)) return;
  const double ms = std::clamp(std::ceil(seconds * 1000), 0.0, kLongestTimeoutMs);
  loop.wakeTimer = emscripten_set_timeout(wakeAfterTimeout, ms, &loop);
}

void browserFrame(void* arg) {
  BrowserLoop& loop = *static_cast<BrowserLoop*>(arg);
  const FramePass pass = runFramePass(loop.frames);
  if (pass.next == FramePass::Next::WaitForEvent && SDL_NumJoysticks() <= 0) pause(loop, pass.seconds);
  if (pass.next != FramePass::Next::Quit) return;
  emscripten_cancel_main_loop();
  EM_ASM({
    if (Module.velmoraLeave) Module.velmoraLeave();
  });
}

}  // namespace

void wakeFrameLoop() {
  if (BrowserLoop* loop = findRunObject<BrowserLoop>()) wake(*loop);
}

// Never returns while the page lives: the browser calls browserFrame from its animation frames.
int runEngine() {
  if (!engineRunning()) return 1;
  velmora_sdl_helpers();
  BrowserLoop& loop = keepForRun(std::make_unique<BrowserLoop>());
  loop.frames.minInterval = kBrowserFrameInterval;
  SDL_AddEventWatch(wakeOnEvent, &loop);
  emscripten_set_main_loop_arg(browserFrame, &loop, 0, true);
  return 0;
}

}  // namespace platform

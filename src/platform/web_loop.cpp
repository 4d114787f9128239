// The frame loop of the browser build: one pass per animation frame of the browser, which paces
// the frames itself; a pass with nothing due draws nothing and returns at once.
#include <emscripten.h>

#include <memory>

#include "platform/engine.h"
#include "platform/run_objects.h"

#include "engine_state.h"
#include "frame_pass.h"

// web/velmora-lib.js: calling it links in the helpers SDL2's inline scripts need.
extern "C" void velmora_sdl_helpers();

namespace platform {
namespace {

// A display faster than 60 Hz still gets at most about 60 frames a second; at 60 Hz every
// animation frame may draw, whatever its jitter.
constexpr double kBrowserFrameInterval = 1.0 / 75.0;

void browserFrame(void* arg) {
  FrameLoop& loop = *static_cast<FrameLoop*>(arg);
  if (runFramePass(loop).next != FramePass::Next::Quit) return;
  emscripten_cancel_main_loop();
  EM_ASM({
    if (Module.velmoraLeave) Module.velmoraLeave();
  });
}

}  // namespace

// Never returns while the page lives: the browser calls browserFrame from its animation frames.
int runEngine() {
  if (!engineState().running) return 1;
  velmora_sdl_helpers();
  FrameLoop& loop = keepForRun(std::make_unique<FrameLoop>());
  loop.minInterval = kBrowserFrameInterval;
  emscripten_set_main_loop_arg(browserFrame, &loop, 0, true);
  return 0;
}

}  // namespace platform

// What the benchmarks over the real play scene share: a harness window sized by the benchmark's
// first two arguments, and the shipped level 1 of an order opened in the play scene.
#pragma once

#include <benchmark/benchmark.h>

#include "platform/harness.h"
#include "scenes/scenes.h"

#include "play_scene.h"

namespace play_scene_bench {

// Harness options for a window of state.range(0) x state.range(1) points.
inline platform::HarnessOptions sizedWindow(const benchmark::State& state, const char* tempFolderPrefix) {
  platform::HarnessOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.tempFolderPrefix = tempFolderPrefix;
  return options;
}

// Loads the play scene on level 1 of `order`, the help dialog already seen; the caller lets it
// settle. False when the level cannot be opened.
inline bool openLevelOne(platform::Harness& h, int order) {
  scenes::registerAllScenes();
  return play_scene::openPlayLevel(h, order, 1) != nullptr;
}

}  // namespace play_scene_bench

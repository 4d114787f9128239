// Opening the level select screen over the shipped catalogue, at 1280 x 720 with the software
// renderer: the scene built and its first frames drawn, for a new player (level 1 open) and for
// one who has solved nearly the whole order (every entry open), the first time in a run and once
// more after going back to the start screen.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/scenes.h"

#include "level_progress.h"

namespace {

// Builds the scene and draws the frames in which it settles (the scroll to the current level).
constexpr int kFramesToSettle = 3;

double secondsToOpen(platform::Harness& h) {
  const auto begin = std::chrono::steady_clock::now();
  h.loadScene("level");
  h.step(kFramesToSettle);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Arguments: the order, the levels solved, and whether the scene was opened once before in the run.
void BM_OpenLevelSelect(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int solved = static_cast<int>(state.range(1));
  const bool again = state.range(2) != 0;
  for (auto _ : state) {
    platform::HarnessOptions options;
    options.tempFolderPrefix = "velmora-bench-levels";
    platform::Harness h(options);
    scenes::registerAllScenes();
    if (!level_progress::makeProgress(order, solved)) {
      state.SkipWithError("the catalogue is too short");
      return;
    }
    Game::Instance().setOrder(order);
    if (again) {
      secondsToOpen(h);
      h.loadScene("start");
    }
    state.SetIterationTime(secondsToOpen(h));
  }
}
BENCHMARK(BM_OpenLevelSelect)
    ->ArgNames({"order", "solved", "again"})
    ->Args({4, 0, 0})
    ->Args({4, 198, 0})
    ->Args({4, 198, 1})
    ->Args({5, 198, 0})
    ->Args({5, 198, 1})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

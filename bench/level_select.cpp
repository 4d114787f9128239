// Opening the level select screen over the shipped catalogue, at 1280 x 720 with the software
// renderer: the scene built and its first frame drawn (and, as a counter, the frames in which it
// settles), for a new player (level 1 open) and for
// one who has solved nearly the whole order (every entry open), the first time in a run and once
// more after going back to the start screen. And how long until every open entry in view shows
// its grade (the grades fill in over the frames after the opening one).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

#include "game/game.h"
#include "game/puzzle_grades.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/scenes.h"

#include "level_progress.h"

namespace {

// The frames after the first in which the scene settles (the scroll to the current level).
constexpr int kFramesToSettle = 2;

struct Opening {
  double firstFrame = 0;  // seconds to build the scene and draw its first frame
  double settled = 0;     // and to draw the frames in which it settles
};

Opening timedOpening(platform::Harness& h) {
  const auto begin = std::chrono::steady_clock::now();
  h.loadScene("level");
  const auto first = std::chrono::steady_clock::now();
  h.step(kFramesToSettle);
  const auto settled = std::chrono::steady_clock::now();
  return {std::chrono::duration<double>(first - begin).count(), std::chrono::duration<double>(settled - begin).count()};
}

// Lets the scene settle, then steps frames until a frame grades nothing more; the seconds from
// `begin` to then.
double secondsToGrades(platform::Harness& h, std::chrono::steady_clock::time_point begin) {
  h.step(kFramesToSettle);
  std::size_t graded = PuzzleGrades::Instance().graded();
  for (;;) {
    h.step();
    if (PuzzleGrades::Instance().graded() == graded) break;
    graded = PuzzleGrades::Instance().graded();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Arguments: the order, the levels solved, and whether the scene was opened once before in the run.
void BM_OpenLevelSelect(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  const int solved = static_cast<int>(state.range(1));
  const bool again = state.range(2) != 0;
  double settled = 0;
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
      h.loadScene("level");
      secondsToGrades(h, std::chrono::steady_clock::now());
      h.loadScene("start");
    }
    const Opening opening = timedOpening(h);
    state.SetIterationTime(opening.firstFrame);
    settled += opening.settled;
  }
  state.counters["settled_ms"] = 1e3 * settled / static_cast<double>(state.iterations());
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

// Arguments: the order and the levels solved; the first opening of the run.
void BM_LevelSelectGradesShown(benchmark::State& state) {
  const int order = static_cast<int>(state.range(0));
  for (auto _ : state) {
    platform::HarnessOptions options;
    options.tempFolderPrefix = "velmora-bench-levels";
    platform::Harness h(options);
    scenes::registerAllScenes();
    if (!level_progress::makeProgress(order, static_cast<int>(state.range(1)))) {
      state.SkipWithError("the catalogue is too short");
      return;
    }
    Game::Instance().setOrder(order);
    const auto begin = std::chrono::steady_clock::now();
    h.loadScene("level");
    state.SetIterationTime(secondsToGrades(h, begin));
    state.counters["graded"] = static_cast<double>(PuzzleGrades::Instance().graded());
  }
}
BENCHMARK(BM_LevelSelectGradesShown)
    ->ArgNames({"order", "solved"})
    ->Args({4, 198})
    ->Args({5, 198})
    ->Iterations(8)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

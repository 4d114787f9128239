// Opening the level select screen over the shipped catalogue, at 1280 x 720 with the software
// renderer, for a new player (level 1 open) and for one who has solved nearly the whole order
// (every entry open), the first time in a run and once more after going back to the start
// screen: until its first frame is drawn, until it has settled (the scroll to the current level),
// and until every open entry in view shows its grade (the grades fill in over the frames after
// the opening one).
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

using Clock = std::chrono::steady_clock;

// The frames after the first in which the scene settles.
constexpr int kFramesToSettle = 2;

enum class Until { FirstFrame, Settled, GradesShown };

// Steps frames until a frame grades nothing more.
void stepUntilGraded(platform::Harness& h) {
  for (std::size_t graded = 0; graded != PuzzleGrades::Instance().graded();) {
    graded = PuzzleGrades::Instance().graded();
    h.step();
  }
}

double secondsToOpen(platform::Harness& h, Until until) {
  const Clock::time_point begin = Clock::now();
  h.loadScene("level");
  if (until != Until::FirstFrame) h.step(kFramesToSettle);
  if (until == Until::GradesShown) stepUntilGraded(h);
  return std::chrono::duration<double>(Clock::now() - begin).count();
}

// Arguments: the order, the levels solved, and whether the scene was opened (and its grades
// shown) once before in the run.
void BM_OpenLevelSelect(benchmark::State& state, Until until) {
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
    if (state.range(2) != 0) {
      secondsToOpen(h, Until::GradesShown);
      h.loadScene("start");
    }
    state.SetIterationTime(secondsToOpen(h, until));
  }
}

void openings(benchmark::internal::Benchmark* b) {
  b->ArgNames({"order", "solved", "again"})
      ->Args({4, 0, 0})
      ->Args({4, 198, 0})
      ->Args({4, 198, 1})
      ->Args({5, 198, 0})
      ->Args({5, 198, 1})
      ->Iterations(8)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}
BENCHMARK_CAPTURE(BM_OpenLevelSelect, first_frame, Until::FirstFrame)->Apply(openings);
BENCHMARK_CAPTURE(BM_OpenLevelSelect, settled, Until::Settled)->Apply(openings);
BENCHMARK_CAPTURE(BM_OpenLevelSelect, grades_shown, Until::GradesShown)->Apply(openings);

}  // namespace

BENCHMARK_MAIN();

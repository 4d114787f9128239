// One frame of dragging a tile over the real play scene (a 5 x 5 board of the shipped levels) with
// the software renderer on the dummy video driver: the pointer moves each frame, the frame is
// drawn where it changed (the tile's old and new place) and those rectangles presented.
// scripts/bench sets it beside the bare SDL floor (render_floor.cpp). The worst frame of a drag
// across every cell of the board (where the marked cell changes and is drawn again too). And the
// cost of drawing that scene whole: at rest, and as the game does after a change of the colour set
// or a resize (drawn whole into the window's surface, and shown).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>

#include "board/game_logic.h"
#include "board/world_point.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/world.h"
#include "scenes/scenes.h"

#include "play_scene_bench.h"

#include "engine_state.h"
#include "renderer.h"

namespace {

platform::HarnessOptions sized(const benchmark::State& state) {
  return play_scene_bench::sizedWindow(state, "velmora-bench-drag");
}

// Level 1 of order 5 at rest; false, the benchmark skipped, when it cannot be opened.
bool openPlayScene(platform::Harness& h, benchmark::State& state) {
  if (!play_scene_bench::openLevelOne(h, 5)) {
    state.SkipWithError("no level 1 of order 5");
    return false;
  }
  h.advance(1);
  return true;
}

void BM_PlayDrag(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  GameLogic* logic = play_scene::board();
  auto tiles = logic ? logic->freeTiles() : std::vector<platform::SceneObject*>{};
  if (tiles.empty()) {
    state.SkipWithError("no free tile");
    return;
  }
  const platform::Vec3 from = tiles.front()->position();
  h.pressWorld(from);
  h.step(3);
  int frame = 0;
  double drawn = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++ % 120) / 120.0f;  // back and forth over the board
    h.moveWorld({from.x + 6 * t, from.y + 3 * t, from.z});
    drawn += static_cast<double>(platform::engineState().damage.lastDrawnPixels());
  }
  // The share of the window a frame drew, on average.
  state.counters["drawn_share"] = drawn / frame / (static_cast<double>(state.range(0)) * static_cast<double>(state.range(1)));
  h.releaseWorld(from);
  state.SetLabel("5x5 board, a tile dragged: its old and new place drawn and shown, software, dummy driver");
}
BENCHMARK(BM_PlayDrag)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

double threadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The cells of the board in a serpentine, row by row.
std::vector<platform::Vec3> everyCell(const GameLogic& logic, int order) {
  std::vector<platform::Vec3> path;
  for (int row = 0; row < order; ++row) {
    for (int i = 0; i < order; ++i) {
      path.push_back(world(logic.geometry().cellCentre(row * order + (row % 2 ? order - 1 - i : i))));
    }
  }
  return path;
}

// Each iteration drags a free tile from its place across every cell, four frames from one cell
// to the next, and back; its time is the CPU time of the slowest of those frames.
void BM_PlayDragWorstFrame(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  GameLogic* logic = play_scene::board();
  if (!logic || logic->freeTiles().empty()) {
    state.SkipWithError("no free tile");
    return;
  }
  const platform::Vec3 from = logic->freeTiles().front()->position();
  std::vector<platform::Vec3> path = everyCell(*logic, 5);
  path.push_back(from);
  constexpr int kFramesPerCell = 4;
  for (auto _ : state) {
    h.advance(1);  // at rest again
    double worst = 0;
    platform::Vec3 at = from;
    double t0 = threadCpuMs();
    h.pressWorld(from);
    worst = std::max(worst, threadCpuMs() - t0);
    for (const platform::Vec3& next : path) {
      for (int i = 1; i <= kFramesPerCell; ++i) {
        t0 = threadCpuMs();
        h.moveWorld(at + (next - at) * (static_cast<float>(i) / kFramesPerCell));
        worst = std::max(worst, threadCpuMs() - t0);
      }
      at = next;
    }
    t0 = threadCpuMs();
    h.releaseWorld(from);
    worst = std::max(worst, threadCpuMs() - t0);
    state.SetIterationTime(worst / 1e3);
  }
  state.SetLabel("5x5 board, the slowest frame of a drag across every cell, software");
}
BENCHMARK(BM_PlayDragWorstFrame)
    ->ArgNames({"w", "h"})
    ->Args({1024, 576})
    ->Args({3840, 2160})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_PlayFrameDrawnWhole(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  for (auto _ : state) {
    platform::engineState().damage.forget();  // as after a scene switch: the window is drawn whole
    platform::drawFrame();
    platform::presentFrame();
  }
  state.SetLabel("the play scene at rest drawn whole and shown, software");
}
// One iteration: the next colour set and the frame that shows it. The five sets come round again,
// so most iterations find the board's pictures of the set already drawn, as a player who cycles
// through them does; the first of each is the slowest (its pictures rasterised).
void BM_PlayColourSetFrame(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  GameLogic* logic = play_scene::board();
  for (auto _ : state) {
    logic->changeColor();
    h.step(1);
  }
  state.SetLabel("the play scene in the next colour set, drawn and shown, software");
}
BENCHMARK(BM_PlayColourSetFrame)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// The window resized to the other of two sizes a tenth apart (the benchmark's size and nine
// tenths of it), and the frame that shows it.
void resizeToTheOtherSize(platform::Harness& h, const benchmark::State& state, bool& smaller) {
  const int w = static_cast<int>(state.range(0)), h0 = static_cast<int>(state.range(1));
  smaller = !smaller;
  h.resize(smaller ? w * 9 / 10 : w, smaller ? h0 * 9 / 10 : h0);
}

// One iteration: a resize and its frame: drawn whole, the board's pictures of the last
// size drawn stretched while those of the new size are rasterised on the engine's worker threads.
// Then, untimed, the frame that shows those (BM_PlayResizeSettleFrame times it).
void BM_PlayResizeFrame(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  bool smaller = false;
  for (auto _ : state) {
    resizeToTheOtherSize(h, state, smaller);
    state.PauseTiming();
    h.step();
    state.ResumeTiming();
  }
  state.SetLabel("the play scene resized by a tenth and shown, the old pictures stretched, software");
}
BENCHMARK(BM_PlayResizeFrame)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

// One iteration: untimed, a resize and its frame; then the next frame, which takes the pictures
// rasterised at the new size (waiting for any not yet done: real time) and shows them.
void BM_PlayResizeSettleFrame(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h, state)) return;
  bool smaller = false;
  for (auto _ : state) {
    state.PauseTiming();
    resizeToTheOtherSize(h, state, smaller);
    state.ResumeTiming();
    h.step();
  }
  state.SetLabel("the frame after a resize: the pictures of the new size shown, software");
}
BENCHMARK(BM_PlayResizeSettleFrame)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PlayFrameDrawnWhole)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

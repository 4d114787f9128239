// One frame of dragging a tile over the real play scene (a 5 x 5 board of the shipped levels) with
// the software renderer on the dummy video driver: the pointer moves each frame, the whole frame
// is drawn and presented. scripts/bench sets it beside the bare SDL floor (render_floor.cpp). And
// the cost of drawing that scene whole, as when its cached layer is drawn again.
#include <benchmark/benchmark.h>

#include "board/game_logic.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/world.h"
#include "scenes/scenes.h"

#include "engine_state.h"
#include "renderer.h"

namespace {

platform::HarnessOptions sized(const benchmark::State& state) {
  platform::HarnessOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.tempFolderPrefix = "velmora-bench-drag";
  return options;
}

// Level 1 of order 5 at rest; false when it cannot be opened.
bool openPlayScene(platform::Harness& h) {
  scenes::registerAllScenes();
  Game& game = Game::Instance();
  game.setOrder(5);
  if (!game.setCurrentLevel(1)) return false;
  game.mGuided = true;  // the help dialog already seen
  h.loadScene("main");
  h.advance(1);
  return true;
}

void BM_PlayDrag(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h)) {
    state.SkipWithError("no level 1 of order 5");
    return;
  }
  platform::SceneObject* logicObject = platform::findObject("GameLogic");
  auto tiles = logicObject ? logicObject->get<GameLogic>()->freeTiles() : std::vector<platform::SceneObject*>{};
  if (tiles.empty()) {
    state.SkipWithError("no free tile");
    return;
  }
  const platform::Vec3 from = tiles.front()->position();
  h.pressWorld(from);
  h.step(3);
  int frame = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(frame++ % 120) / 120.0f;  // back and forth over the board
    h.moveWorld({from.x + 6 * t, from.y + 3 * t, from.z});
  }
  h.releaseWorld(from);
  state.SetLabel("5x5 board, a tile dragged, software");
}
BENCHMARK(BM_PlayDrag)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void BM_PlayFrameDrawnWhole(benchmark::State& state) {
  platform::Harness h(sized(state));
  if (!openPlayScene(h)) {
    state.SkipWithError("no level 1 of order 5");
    return;
  }
  for (auto _ : state) {
    platform::drawFrame(platform::LayerUse::Afresh);
    SDL_RenderPresent(platform::engineState().renderer);
  }
  state.SetLabel("the play scene at rest drawn without its cached layer, software");
}
BENCHMARK(BM_PlayFrameDrawnWhole)->ArgNames({"w", "h"})->Args({1024, 576})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

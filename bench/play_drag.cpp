// One frame of dragging a tile over the real play scene (a 5 x 5 board of the shipped levels) with
// the software renderer on the dummy video driver: the pointer moves each frame, the whole frame
// is drawn and presented. scripts/bench sets it beside the bare SDL floor (render_floor.cpp).
#include <benchmark/benchmark.h>

#include "board/game_logic.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/world.h"
#include "scenes/scenes.h"

namespace {

void BM_PlayDrag(benchmark::State& state) {
  platform::HarnessOptions options;
  options.width = static_cast<int>(state.range(0));
  options.height = static_cast<int>(state.range(1));
  options.tempFolderPrefix = "velmora-bench-drag";
  platform::Harness h(options);
  scenes::registerAllScenes();
  Game& game = Game::Instance();
  game.setOrder(5);
  if (!game.setCurrentLevel(1)) {
    state.SkipWithError("no level 1 of order 5");
    return;
  }
  game.mGuided = true;  // the help dialog already seen
  h.loadScene("main");
  h.advance(1);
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

}  // namespace

BENCHMARK_MAIN();

// The play scene's costs on order-5 level 1 of the shipped packs: one drop with its full refresh
// (free panel sort and layout, placed tiles, 24 indicators, win test) and a frame of the scene at
// rest, without and with drawing.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "board/game_logic.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/harness.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "scenes/scenes.h"

#include "frame.h"
#include "ui_layout.h"

namespace {

using platform::SceneObject;

GameLogic& openOrder5Level(platform::Harness& h) {
  // The drop rule logs every accepted cell; a sink that keeps nothing measures the rule, not the
  // terminal.
  platform::setLogSink([](std::string_view) {});
  scenes::registerAllScenes();
  Game& game = Game::Instance();
  game.setOrder(5);
  game.setCurrentLevel(1);
  Game::mGuided = true;
  h.loadScene("main");
  h.step(2);
  return *platform::findObject("GameLogic")->get<GameLogic>();
}

int firstCellToFill(const GameLogic& board) {
  const auto& blocks = board.blocks();
  for (size_t k = 0; k < blocks.size(); ++k) {
    if (!blocks[k]) return static_cast<int>(k);
  }
  return -1;
}

// Each iteration is one release: onto an empty cell, then back over the free side.
void BM_DropWithFullRefresh(benchmark::State& state) {
  platform::Harness h;
  GameLogic& board = openOrder5Level(h);
  const int cell = firstCellToFill(board);
  SceneObject* tile = board.freeTiles().front();
  const float freeSide = 0.3f * board.playArea().first;
  const std::string label = "order 5, " + std::to_string(board.freeTiles().size()) + " free tiles";
  bool onBoard = false;
  for (auto _ : state) {
    tile->setPosition(onBoard ? platform::Vec3{freeSide, 0, 0} : board.geometry().cellCentre(cell));
    benchmark::DoNotOptimize(board.onGridDropByCollision(tile));
    onBoard = !onBoard;
  }
  state.SetLabel(label);
}
BENCHMARK(BM_DropWithFullRefresh)->Unit(benchmark::kMicrosecond);

// Frame logic only: routing, behaviours, routines, contacts, end of frame, UI layout.
void BM_PlaySceneFrameAtRest(benchmark::State& state) {
  platform::Harness h;
  openOrder5Level(h);
  for (auto _ : state) {
    platform::beginFrame(platform::gameTime() + 1.0f / 60, platform::realTime() + 1.0 / 60);
    platform::runFrameLogic();
    benchmark::DoNotOptimize(platform::layoutUi().size());
  }
  state.SetLabel("order 5 board, nothing moving");
}
BENCHMARK(BM_PlaySceneFrameAtRest)->Unit(benchmark::kMicrosecond);

void BM_PlaySceneFrameDrawnInSoftware(benchmark::State& state) {
  platform::Harness h;
  openOrder5Level(h);
  for (auto _ : state) h.step();
  state.SetLabel("the same frame with software rasterisation at 1280x720");
}
BENCHMARK(BM_PlaySceneFrameDrawnInSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The play scene's costs: the board model's drop, undo and redo alone, and on order-5 level 1 of the shipped
// packs one drop with its full refresh (free panel sort and layout, placed tiles, 24 indicators,
// win test), without and with the rewrite of the level's file that keeps the board, and a frame of
// the scene at rest, without and with drawing.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "rules/board_model.h"
#include "session/play_session.h"
#include "game/level_puzzle.h"
#include "board/game_logic.h"
#include "board/world_point.h"
#include "rules/kept_board.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "scenes/scenes.h"

#include "frame.h"
#include "play_scene_bench.h"
#include "ui_layout.h"

namespace {

using platform::SceneObject;

GameLogic& openOrder5Level(platform::Harness& h) {
  // The drop rule logs every accepted cell; a sink that keeps nothing measures the rule, not the
  // terminal.
  platform::setLogSink([](std::string_view) {});
  play_scene_bench::openLevelOne(h, 5);
  h.step(2);
  return *play_scene::board();
}

int firstCellToFill(const GameLogic& board) {
  const auto& blocks = board.blocks();
  for (size_t k = 0; k < blocks.size(); ++k) {
    if (!blocks[k]) return static_cast<int>(k);
  }
  return -1;
}

const std::vector<int> kSiamese{17, 24, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13, 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};

// The order-5 square's givens with nine cells blank.
std::vector<int> nineBlanks() {
  std::vector<int> puzzle = kSiamese;
  for (int k : {1, 4, 6, 9, 12, 15, 18, 21, 24}) puzzle[static_cast<size_t>(k)] = 0;
  return puzzle;
}

BoardModel nineToFill() { return BoardModel(5, nineBlanks(), kSiamese); }

// A cycle of drops that ends where it began: a panel tile placed, displaced by another, which
// moves to a second cell and returns to the panel.
const std::pair<int, DropTarget> kDropCycle[] = {
    {0, DropTarget::cell(12)}, {1, DropTarget::cell(12)}, {1, DropTarget::cell(24)}, {1, DropTarget::panel()}};

// Each iteration is one drop of the cycle. Every drop is recorded; the history is emptied once a
// cycle so it does not grow for the length of the run.
void BM_ModelDropAlone(benchmark::State& state) {
  BoardModel model = nineToFill();
  size_t step = 0;
  for (auto _ : state) {
    const auto& [tile, target] = kDropCycle[step];
    benchmark::DoNotOptimize(model.drop(tile, target));
    step = (step + 1) % std::size(kDropCycle);
    if (step == 0) model.clearHistory();
  }
  state.SetLabel("order 5, 9 free tiles, the model only");
}
BENCHMARK(BM_ModelDropAlone)->Unit(benchmark::kNanosecond);

// A store that keeps nothing: the session's own work, without a file.
class NoStore : public ProgressStore {
 public:
  KeptProgress load(const Puzzle&) override { return {}; }
  void keep(const Puzzle&, const KeptProgress& progress) override { benchmark::DoNotOptimize(progress.moves); }
  void forget(const Puzzle&) override {}
  WinRecord recordWin(const Puzzle&, double seconds, int moves, const HelpUsed& help) override {
    return {seconds, moves, false, false, std::nullopt, help, false};
  }
};

// The cycle of drops through a play session: each also counts the move and hands the
// board, its time and moves to the store. A session keeps its whole history, so the run is
// bounded (two million drops hold about 40 MB of it).
void BM_SessionDropAlone(benchmark::State& state) {
  NoStore store;
  PlaySession session(*Puzzle::of(5, nineBlanks(), kSiamese), store);
  size_t step = 0;
  for (auto _ : state) {
    const auto& [tile, target] = kDropCycle[step];
    benchmark::DoNotOptimize(session.drop(tile, target));
    step = (step + 1) % std::size(kDropCycle);
  }
  state.SetLabel("order 5, 9 free tiles, the session without a file");
}
BENCHMARK(BM_SessionDropAlone)->Unit(benchmark::kNanosecond)->Iterations(2'000'000);

// Each iteration takes back the last step and makes it again: a swap of two placed tiles.
void BM_ModelUndoRedoSwap(benchmark::State& state) {
  BoardModel model = nineToFill();
  model.drop(0, DropTarget::cell(1));
  model.drop(1, DropTarget::cell(4));
  model.drop(0, DropTarget::cell(4));
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.undo());
    benchmark::DoNotOptimize(model.redo());
  }
  state.SetLabel("order 5, 9 free tiles, one undo and one redo");
}
BENCHMARK(BM_ModelUndoRedoSwap)->Unit(benchmark::kNanosecond);

// The largest step there is: a clear of an all-blank order-5 board, all 25 tiles placed.
void BM_ModelUndoRedoClear(benchmark::State& state) {
  BoardModel model(5, std::vector<int>(25, 0), kSiamese);
  for (int t = 0; t < model.tileCount(); ++t) model.drop(t, DropTarget::cell(t));
  model.clear();
  for (auto _ : state) {
    benchmark::DoNotOptimize(model.undo());
    benchmark::DoNotOptimize(model.redo());
  }
  state.SetLabel("order 5, 25 free tiles, one undo and one redo of a clear");
}
BENCHMARK(BM_ModelUndoRedoClear)->Unit(benchmark::kNanosecond);

// Each iteration is one release through the play scene's drop rule: onto an empty cell, then
// back over the free side. With `wallClock` each release is timed by the wall clock (a file write
// waits for the disk, which CPU time does not see).
void releaseBackAndForth(benchmark::State& state, GameLogic& board, const std::string& what, bool wallClock) {
  state.SetLabel("order 5, " + std::to_string(board.freeTiles().size()) + " free tiles, " + what);
  const int cell = firstCellToFill(board);
  const int tile = board.model()->panel().front();
  SceneObject* object = board.tileObjects()[static_cast<size_t>(tile)];
  const float freeSide = 0.3f * board.playArea().first;
  bool onBoard = false;
  for (auto _ : state) {
    object->setPosition(onBoard ? platform::Vec3{freeSide, 0, 0} : world(board.geometry().cellCentre(cell)));
    if (wallClock) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(board.onTileReleased(tile));
      state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    } else {
      benchmark::DoNotOptimize(board.onTileReleased(tile));
    }
    onBoard = !onBoard;
  }
}

// The refresh with the session's drop: the level opened again over a store that writes nothing.
void BM_DropWithFullRefresh(benchmark::State& state) {
  platform::Harness h;
  GameLogic& board = openOrder5Level(h);
  board.progressFor = [](int) { return std::make_unique<NoStore>(); };
  board.LoadCurrentLevel();
  h.step(2);
  releaseBackAndForth(state, board, "no file write", false);
}
BENCHMARK(BM_DropWithFullRefresh)->Unit(benchmark::kMicrosecond);

// The same releases as the player makes them: each move also rewrites the level's file with the
// board (temporary file, fsync, rename, fsync of the folder) in the harness's temporary folder.
void BM_MoveWithItsFileWrite(benchmark::State& state) {
  platform::Harness h;
  GameLogic& board = openOrder5Level(h);
  const std::string file = h.persistentPath() + "/ms5/level_1.txt";
  releaseBackAndForth(state, board, "with the file write", true);
  const platform::FileBytes kept = platform::readFileBytes(file, Level::kMaxFileBytes);
  if (!kept || kept->find("CURRENT=" + boardText(*board.model()) + ";") == std::string::npos) {
    state.SkipWithError("the level file does not hold the board");
  }
  // A label, not a counter: the table's CSV wants every counter in every row.
  state.SetLabel("order 3, a level file of " + std::to_string(kept ? kept->size() : 0) + " bytes");
}
BENCHMARK(BM_MoveWithItsFileWrite)->Unit(benchmark::kMicrosecond)->UseManualTime();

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

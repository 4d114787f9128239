// The help's page of keys on the real play scene: laying its rows out again (each of its texts
// measured, wrapped, at the window's scale: a resize or a language's texts arriving) and the check
// each frame while it shows that nothing needs laying out.
#include <benchmark/benchmark.h>

#include "game/game.h"
#include "platform/harness.h"
#include "scenes/scenes.h"
#include "screens/help_ui_controller.h"
#include "screens/text_table.h"

#include "play_scene_bench.h"

namespace {

// The play scene of level 1 of order 3 with the help open on its page of keys; nullptr when the
// level cannot be opened.
TextTable* openKeysPage(platform::Harness& h) {
  if (!play_scene_bench::openLevelOne(h, 3)) return nullptr;
  h.advance(1);
  platform::SceneObject* help = platform::findObject("HelpPanel");
  if (!help) return nullptr;
  help->get<HelpUIController>()->OpenHelpDialog();
  help->get<HelpUIController>()->prevTip();  // round to the last page
  h.advance(0.5f);
  platform::SceneObject* page = help->findDescendant("Tip_6");
  return page ? page->get<TextTable>() : nullptr;
}

platform::HarnessOptions sized(const benchmark::State& state) {
  platform::HarnessOptions options = play_scene_bench::sizedWindow(state, "velmora-bench-keys");
  options.systemLanguage = state.range(2) ? "ChineseTraditional" : "English";
  return options;
}

void label(benchmark::State& state) {
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) +
                 (state.range(2) ? " traditional Chinese" : " English"));
}

void BM_KeysRowsLayOut(benchmark::State& state) {
  platform::Harness h(sized(state));
  TextTable* table = openKeysPage(h);
  if (!table) {
    state.SkipWithError("no page of keys");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(table->layOut());
  label(state);
}
BENCHMARK(BM_KeysRowsLayOut)
    ->Args({360, 640, 0})
    ->Args({1280, 720, 0})
    ->Args({360, 640, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_KeysRowsUnchangedFrame(benchmark::State& state) {
  platform::Harness h(sized(state));
  TextTable* table = openKeysPage(h);
  if (!table) {
    state.SkipWithError("no page of keys");
    return;
  }
  for (auto _ : state) table->update();
  label(state);
}
BENCHMARK(BM_KeysRowsUnchangedFrame)->Args({360, 640, 0})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

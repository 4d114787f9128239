// Texts fitted to their boxes under the player's text size: one wrapped paragraph of the help
// fitted again as each frame draws it, and the play scene's help card popping in, its texts drawn
// in each frame of it, at the text sizes 100 % and 150 %.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "screens/help_ui_controller.h"

#include "play_scene_bench.h"
#include "text_size.h"

namespace {

// The play scene of level 1 of order 4 at 1280 x 720 with its help open on the first page, at
// state.range(0) % text size; false when it cannot be opened.
bool openHelp(platform::Harness& h, const benchmark::State& state) {
  if (!play_scene_bench::openLevelOne(h, 4)) return false;
  platform::setTextScale(static_cast<float>(state.range(0)) / 100);
  platform::SceneObject* help = platform::findObject("HelpPanel");
  if (!help) return false;
  help->get<HelpUIController>()->OpenHelpDialog();
  h.advance(1);
  return true;
}

// The first page's paragraph.
const platform::UiText* paragraph() {
  platform::SceneObject* page = platform::findObject("Tip_1");
  platform::SceneObject* text = page ? page->findDescendant("Paragraph_1") : nullptr;
  return text ? text->get<platform::UiText>() : nullptr;
}

void BM_FitHelpParagraph(benchmark::State& state) {
  platform::Harness h;
  if (!openHelp(h, state)) return state.SkipWithError("no help");
  const platform::UiText* text = paragraph();
  if (!text) return state.SkipWithError("no text");
  for (auto _ : state) benchmark::DoNotOptimize(platform::fittedTextPixels(*text, 24, 460, 300));
  state.SetLabel(std::to_string(state.range(0)) + " % text size, " + std::to_string(text->text.size()) + " bytes");
}
BENCHMARK(BM_FitHelpParagraph)->Arg(100)->Arg(150)->Unit(benchmark::kMicrosecond);

// The help card popping in (its texts drawn again in each of the 15 frames at the same size) and
// closed again.
void BM_HelpPopIn(benchmark::State& state) {
  platform::Harness h;
  if (!openHelp(h, state)) return state.SkipWithError("no help");
  HelpUIController* help = platform::findObject("HelpPanel")->get<HelpUIController>();
  for (auto _ : state) {
    help->CloseHelpDialog();
    h.step();
    help->OpenHelpDialog();
    h.step(15);
  }
  state.SetLabel(std::to_string(state.range(0)) + " % text size, 1280x720, 16 frames");
}
BENCHMARK(BM_HelpPopIn)->Arg(100)->Arg(150)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

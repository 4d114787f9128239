// One frame of the engine's own work for a scene of 100 sprites and 60 text labels: behaviour
// updates, routines, contacts, the UI layout and the world's draw-order sort (no pixels), and
// for comparison the same frame drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/clock.h"
#include "platform/font.h"
#include "platform/harness.h"
#include "platform/routine.h"
#include "platform/ui.h"
#include "platform/world.h"

#include "draw_list.h"
#include "frame.h"
#include "ui_layout.h"

namespace {

// Moves its object a little each frame, as a dragged tile would.
class Drift : public platform::Behaviour {
 public:
  void update() override {
    // Objects with an odd serial drift right and those with an even one left, 0.001 units a frame,
    // so over 1,000 frames a tile travels about one unit from its start. Nothing turns it back.
    auto p = object().position();
    p.x += (object().serial() % 2 ? 0.001f : -0.001f);
    object().setPosition(p);
  }
};

// The renderers are handed this pointer itself, so the sprite has to outlive the scene.
void buildScene(const platform::Sprite* sprite) {
  auto& board = platform::createObject("board");
  for (int i = 0; i < 100; ++i) {
    auto& tile = platform::createObject("tile" + std::to_string(i), &board);
    // Ten columns by ten rows: tile 37 is in column 7, row 3, at x = -7 + 9.8 = 2.8 and y = -4.5 +
    // 2.7 = -1.8.
    tile.setPosition({-7.0f + (i % 10) * 1.4f, -4.5f + (i / 10) * 0.9f, 0});
    auto& sr = tile.add<platform::SpriteRenderer>();
    sr.sprite = sprite;
    // Neighbours in a row get orders 0, 1, 2, 0 and so on, so creation order is not draw order and
    // the sort has work to do.
    sr.sortingOrder = i % 3;
    tile.add<platform::ContactCircle>().radiusFactor = 0.45f;
    tile.add<Drift>();
  }
  for (int i = 0; i < 60; ++i) {
    auto& label = platform::createObject("label" + std::to_string(i), &board);
    label.setPosition({-7.0f + (i % 10) * 1.4f, -4.5f + (i / 10) * 1.5f, 0});
    auto& t = label.add<platform::TextLabel>();
    t.text = std::to_string(i + 1);
    t.font = platform::font("numbers");
    // Above the tiles' highest order, 2.
    t.sortingOrder = 5;
  }
  auto& canvas = platform::createUiObject("canvas", nullptr);
  for (int i = 0; i < 12; ++i) {
    auto& b = platform::createUiObject("button" + std::to_string(i), &canvas);
    // A step of 70 for a width of 56 leaves a gap of 14 between buttons.
    b.get<platform::UiRect>()->place({1, 1}, {-60.0f - i * 70, -60}, {56, 56});
    b.add<platform::UiImage>().fill = true;
    b.add<platform::UiButton>();
  }
}

const platform::Sprite* firstSprite() {
  // Static, so the sheets load once and the returned pointer stays valid for every later scene.
  static auto sheets = platform::loadSpriteSheets(VELMORA_SOURCE_DIR "/assets/atlas");
  for (auto& s : sheets) {
    if (s->spriteCount() > 0) return s->sprite(0);
  }
  static platform::Sprite fallback{"none", nullptr, 0, "", 100, 100, {}};
  return &fallback;
}

void BM_EngineFrameLogic(benchmark::State& state) {
  platform::Harness h;
  buildScene(firstSprite());
  // Steps two whole frames before the timing, which keeps first-frame work out of the loop.
  h.step(2);
  for (auto _ : state) {
    // Both clocks advance by a sixtieth of a second however long the iteration really takes.
    platform::beginFrame(platform::gameTime() + 1.0f / 60, platform::realTime() + 1.0 / 60);
    platform::runFrameLogic();
    benchmark::DoNotOptimize(platform::layoutUi().size());
    benchmark::DoNotOptimize(platform::collectWorldItems().size());
  }
  state.SetLabel("100 sprites, 60 labels, 12 buttons: update, contacts, layout, sorting");
}
BENCHMARK(BM_EngineFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_EngineFrameDrawnInSoftware(benchmark::State& state) {
  platform::Harness h;
  buildScene(firstSprite());
  h.step(2);
  for (auto _ : state) h.step();
  state.SetLabel("the same frame with software rasterisation at 1280x720");
}
BENCHMARK(BM_EngineFrameDrawnInSoftware)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// The level icon's two readers on any text, for each board size and showing mode, on icons that
// keep what earlier inputs left in them (as the editor's icons do): they never crash, and the
// level text an icon writes is one the game reads as a whole level of the icon's order.
#include <array>
#include <cstdlib>

#include "editor/level_icon_controller.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"

namespace {

using platform::SceneObject;

struct Icons {
  platform::Harness harness{options()};
  std::array<LevelIconController*, 3> byOrder{};

  Icons() {
    fuzz::silenceLog();
    Game::Instance();
    SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
    for (int order = 3; order <= 5; ++order) {
      SceneObject& board = scenes::levelIconBoard(canvas, "Board", order, {0.5f, 0.5f}, {0, 0}, 150,
                                                  LevelIconController::SM_Normal);
      byOrder[order - 3] = board.getInChildren<LevelIconController>(true);
      if (!byOrder[order - 3]) abort();
    }
    harness.step();
  }

  static platform::HarnessOptions options() {
    platform::HarnessOptions o;
    o.persistentPath = fuzz::scratchFolder() + "/persistent";
    return o;
  }
};

LevelIconController& iconFor(uint8_t choice) {
  static Icons* icons = new Icons;  // never destroyed: the engine's state goes first at exit
  LevelIconController& icon = *icons->byOrder[choice % 3];
  icon.mShowingMode = static_cast<LevelIconController::ShowingMode>((choice / 3) % 4);
  return icon;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Split in = fuzz::splitChoice(data, size);
  LevelIconController& icon = iconFor(in.choice);
  if (in.choice & 0x80) {
    icon.parseSquareString(in.text);
    return 0;
  }
  if (!icon.parseSquareFileString(in.text)) return 0;
  const std::string written = icon.toLevelString();
  if (written.empty()) return 0;
  const size_t cells = static_cast<size_t>(icon.mOrder * icon.mOrder);
  std::optional<Level> lv = Level::fromFileString(written, "ms5/level_1.txt");
  if (!lv || lv->mSLTNumbers.size() != cells || lv->mNumbers.size() != cells) abort();
  return 0;
}

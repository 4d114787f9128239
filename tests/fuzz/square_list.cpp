// The editor's square list reader on any file content: it never crashes, a list over the cap is
// not read, every record is either added as an icon or counted as skipped, and each added icon
// writes back a whole level.
#include <cstdlib>

#include "editor/level_editor.h"
#include "editor/level_icon_controller.h"
#include "fuzz_support.h"
#include "game/game.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"

namespace {

using platform::SceneObject;

struct Editor {
  platform::Harness harness{options()};
  LevelEditor* editor = nullptr;

  Editor() {
    fuzz::silenceLog();
    Game::Instance();
    SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
    SceneObject& content = platform::createUiObject("ScrollContent", &canvas);
    editor = &canvas.add<LevelEditor>();
    editor->ScrollContent = &content;
    editor->LevelIcon3 = [](SceneObject& parent) -> SceneObject& { return icon(parent, 3); };
    editor->LevelIcon4 = [](SceneObject& parent) -> SceneObject& { return icon(parent, 4); };
    editor->LevelIcon5 = [](SceneObject& parent) -> SceneObject& { return icon(parent, 5); };
    harness.step();  // the editor's start lists the seeded level files: clear them away
    clear();
  }

  void clear() {
    for (size_t i = 0; i < editor->ScrollContent->childCount(); ++i) editor->ScrollContent->child(i)->destroy();
    harness.step();
  }

  static platform::HarnessOptions options() {
    platform::HarnessOptions o;
    o.persistentPath = fuzz::scratchFolder() + "/persistent";
    return o;
  }

  static SceneObject& icon(SceneObject& parent, int order) {
    return scenes::levelIconBoard(parent, "Board", order, {0.5f, 0.5f}, {0, 0}, 150,
                                  LevelIconController::SM_ShowEvenNumbers);
  }
};

// Never destroyed: the engine's own state is gone by the time exit would run its destructor.
Editor& editor() {
  static Editor* e = new Editor;
  return *e;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Editor& e = editor();
  const fuzz::Split in = fuzz::splitChoice(data, size);
  const int order = 3 + in.choice % 3;
  if (!platform::writeFileAtomic(LevelEditor::squareListPath(order), in.text)) abort();

  SceneObject& content = *e.editor->ScrollContent;
  const LevelEditor::LoadResult loaded = e.editor->loadLevelFile(order);
  const bool readable = in.text.size() <= LevelEditor::kMaxSquareListBytes;
  if (loaded.found != readable || static_cast<size_t>(loaded.added) != content.childCount()) abort();
  for (size_t i = 0; i < content.childCount(); ++i) {
    LevelIconController* icon = content.child(i)->getInChildren<LevelIconController>(true);
    if (!icon || icon->toLevelString().empty()) abort();
  }
  e.clear();
  return 0;
}

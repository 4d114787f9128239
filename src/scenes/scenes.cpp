#include "scenes/scenes.h"

#include "scenes/boot_scene.h"
#include "scenes/editor_scene.h"
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/start_scene.h"

namespace scenes {

void registerAllScenes(const BootDestination& destination) {
  registerBootScene(destination);
  registerStartScene();
  registerLevelScene();
  registerMainScene();
  registerEditorScene();
}

}  // namespace scenes

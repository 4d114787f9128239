/*
 * Runs the registration function of each scene, and hands the boot scene the destination it opens
 * after loading.
 */
#include "scenes/scenes.h"

#include "scenes/boot_scene.h"
#include "scenes/calendar_scene.h"
#include "scenes/code_scene.h"
#ifndef __EMSCRIPTEN__  // the level editor is a desktop tool, left out of the browser build
#include "scenes/editor_scene.h"
#endif
#include "scenes/level_scene.h"
#include "scenes/main_scene.h"
#include "scenes/new_board_scene.h"
#include "scenes/settings_scene.h"
#include "scenes/start_scene.h"
#include "scenes/statistics_scene.h"

namespace scenes {

void registerAllScenes(const BootDestination& destination) {
  registerBootScene(destination);
  registerStartScene();
  registerLevelScene();
  registerMainScene();
  registerNewBoardScene();
  registerSettingsScene();
  registerCalendarScene();
  registerStatisticsScene();
  registerCodeScene();
#ifndef __EMSCRIPTEN__
  // Needs the same condition as the editor's include above: with only one of them guarded, the
  // browser build would call an undeclared function.
  registerEditorScene();
#endif
}

}  // namespace scenes

#include "scenes/boot_scene.h"

#include "platform/font.h"
#include "platform/ui.h"
#include "kit/scene_kit.h"
#include "screens/back_ground_color_controller.h"
#include "screens/load_game.h"
#include "screens/screen_shot.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

// Nothing here may look up the game state: LoadGame creates it after the first frame is drawn.
void buildBootScene(const BootDestination& destination) {
  platform::SceneObject& root = platform::createUiObject("BootCanvas", nullptr);
  root.get<platform::UiRect>()->stretch();
  platform::SceneObject& paper = platform::createUiObject("Paper", &root);
  auto& fill = paper.add<platform::UiImage>();
  fill.fill = true;
  fill.color = palette::kPaper;
  paper.add<BackGroundColorController>();
  label(root, "Name", "Velmora", 72, anchor::kCenter, {0, 0}, {800, 120}).bold = true;
  root.add<LoadGame>().mDestination = destination;
  // The screenshot key works on every screen from here on.
  platform::SceneObject& camera = platform::createObject("ScreenShot");
  camera.add<ScreenShot>();
  camera.keepAcrossScenes();
}

}  // namespace

void registerBootScene(const BootDestination& destination) {
  platform::registerScene("boot", [destination] { buildBootScene(destination); });
}

}  // namespace scenes

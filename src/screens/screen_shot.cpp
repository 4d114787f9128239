#include "screens/screen_shot.h"

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/input.h"

std::string ScreenShot::folder() {
  return platform::persistentDataPath() + platform::kDirSeparator + "screenshots";
}

std::string ScreenShot::nextPath() {
  std::string path;
  do {
    ++Game::Instance().mScreenShotNumber;
    path = folder() + platform::kDirSeparator + std::to_string(Game::Instance().mScreenShotNumber) + ".png";
  } while (platform::fileExists(path));
  return path;
}

void ScreenShot::update() {
  if (!platform::keyPressed(platform::Key::C)) return;
  platform::createFolder(folder());
  platform::captureScreen(nextPath());
}

/*
 * On a press of C, picks the next free picture number, takes down the notice, captures the frame
 * and tells the player how it went. The number is kept in Game, so after nextPath() update() reads
 * it from there to name the picture.
 */
#include "screens/screen_shot.h"

#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "screens/notice.h"

namespace {

// "Screenshot saved: screenshots/3.png", the place in the player's folder (README names that).
std::string savedText(int number) {
  return platform::text::format(LanguageManager::Instance().getStringByKey("screenshot_saved"),
                                {"screenshots/" + std::to_string(number) + ".png"});
}

}  // namespace

std::string ScreenShot::folder() {
  return platform::persistentDataPath() + platform::kDirSeparator + "screenshots";
}

std::string ScreenShot::nextPath() {
  std::string path;
  do {
    // Steps before it tests, so a number is used up even when the capture then fails. From 2, with
    // 3.png there and 4.png not, the path returned ends in 4.png.
    ++Game::Instance().mScreenShotNumber;
    path = folder() + platform::kDirSeparator + std::to_string(Game::Instance().mScreenShotNumber) + ".png";
  } while (platform::fileExists(path));
  return path;
}

void ScreenShot::update() {
  if (!platform::keyPressed(platform::Key::C)) return;
  platform::createFolder(folder());
  const std::string path = nextPath();
  Notice::hide();  // the picture is of the game, not of the last picture's notice
  const bool saved = platform::captureScreen(path);
  Notice::show(saved ? savedText(Game::Instance().mScreenShotNumber)
                     : LanguageManager::Instance().getStringByKey("screenshot_not_saved"));
}

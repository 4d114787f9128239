/*
 * Start-up touches the language, game and audio singletons, then paints the two toggles and picks
 * a title picture. Each frame polls the keys and sends them to the click handlers, which either
 * change the scene or flip a switch. The switch states are read from Game, while changes to them
 * go through AudioManager.
 */
#include "screens/start_ui_controller.h"

#include "audio/audio_manager.h"
#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace {

// A missing button, or one without an image, is passed over.
void setImage(platform::SceneObject* button, const platform::Sprite* sprite) {
  if (!button) return;
  if (auto* image = button->get<platform::UiImage>()) image->sprite = sprite;
}

}  // namespace

void StartUIController::start() { init(); }

void StartUIController::init() {
  LanguageManager::Instance();
  Game::Instance();
  AudioManager::Instance();
  showSwitches();
  const bool chinese = LanguageManager::isChinese(LanguageManager::Instance().mSystemLanguage);
  // Both pictures take the same flag, one of them negated, so exactly one of the two shows.
  if (TitleImage) TitleImage->setActive(!chinese);
  if (TitleImage2) TitleImage2->setActive(chinese);
}

void StartUIController::showSwitches() {
  const Game& game = Game::Instance();
  setImage(SoundButton, game.GetGameSoundSprite(Game::Instance().mSoundStatus));
  setImage(MusicButton, game.GetGameMusicSprite(Game::Instance().mMusicStatus));
}

void StartUIController::update() {
  if (platform::keyReleased(platform::Key::Back)) Exit();
  // Returning here lets settings win over an order key pressed in the same frame.
  if (platform::keyPressed(platform::Key::O) || platform::padPressed(platform::PadButton::Start)) {
    return OnSettingsClicked();
  }
  // As a click on the order button; one order a frame, the lowest of the keys pressed.
  if (platform::keyPressed(platform::Key::Digit3)) {
    OnOrder3Clicked();
  } else if (platform::keyPressed(platform::Key::Digit4)) {
    OnOrder4Clicked();
  } else if (platform::keyPressed(platform::Key::Digit5)) {
    OnOrder5Clicked();
  }
}

void StartUIController::openLevels(int order) {
  // The scene is loaded by name alone, so the chosen order is put in Game first.
  Game::Instance().setOrder(order);
  platform::loadScene("level");
}

void StartUIController::OnOrder3Clicked() { openLevels(3); }
void StartUIController::OnOrder4Clicked() { openLevels(4); }
void StartUIController::OnOrder5Clicked() { openLevels(5); }

void StartUIController::OnSoundButtonClicked() {
  // The request negates the status held in Game; showSwitches() then reads Game again, so the icon
  // shows the stored state.
  AudioManager::Instance().SetSoundStatus(!Game::Instance().mSoundStatus);
  showSwitches();
}

void StartUIController::OnMusicButtonClicked() {
  AudioManager::Instance().PlayMusic(!Game::Instance().mMusicStatus);
  showSwitches();
}

void StartUIController::OnFullscreenButtonClicked() { platform::setFullscreen(!platform::fullscreen()); }

void StartUIController::OnSettingsClicked() { platform::loadScene("settings"); }

void StartUIController::Open(const std::string& name) { platform::loadScene(name); }

void StartUIController::Exit() { platform::quitApp(); }

// The start screen: the three order buttons (or the keys 3, 4 and 5) open the level list, the
// entries open the screens of the boards that are no level and the statistics, the music and
// sound toggles show the stored switches, the fullscreen button turns
// fullscreen on or off, the settings button (the key O, the pad's Start) opens the settings
// screen, the title picture follows the shown language, and the back key quits.
#pragma once

#include <string>

#include "platform/scene.h"

class StartUIController : public platform::Behaviour {
 public:
  // The objects whose own UI image shows the switch.
  platform::SceneObject* MusicButton = nullptr;
  platform::SceneObject* SoundButton = nullptr;
  platform::SceneObject* TitleImage = nullptr;   // every language but Chinese
  platform::SceneObject* TitleImage2 = nullptr;  // the Chinese languages

  void OnOrder3Clicked();
  void OnOrder4Clicked();
  void OnOrder5Clicked();
  void OnSoundButtonClicked();
  void OnMusicButtonClicked();
  void OnFullscreenButtonClicked();
  void OnSettingsClicked();
  // Opens the scene `name` (one that is not there is logged and leaves the screen as it is).
  void Open(const std::string& name);
  void Exit();

  void start() override;
  void update() override;

 private:
  void init();
  void openLevels(int order);
  void showSwitches();
};

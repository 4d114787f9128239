// The start screen: the three order buttons (or the keys 3, 4 and 5) open the level list, music,
// sound and dead-end warning toggles show the stored switches, the fullscreen button turns
// fullscreen on or off, the title picture follows the system language, and the back key quits.
#pragma once

#include "platform/scene.h"

class StartUIController : public platform::Behaviour {
 public:
  // The objects whose own UI image shows the switch.
  platform::SceneObject* MusicButton = nullptr;
  platform::SceneObject* SoundButton = nullptr;
  platform::SceneObject* DeadEndButton = nullptr;
  platform::SceneObject* TitleImage = nullptr;   // every language but Chinese
  platform::SceneObject* TitleImage2 = nullptr;  // the Chinese languages

  void OnOrder3Clicked();
  void OnOrder4Clicked();
  void OnOrder5Clicked();
  void OnSoundButtonClicked();
  void OnMusicButtonClicked();
  // The dead-end warning of the play scene, on or off; a notice says which.
  void OnDeadEndButtonClicked();
  void OnFullscreenButtonClicked();
  void Exit();

  void start() override;
  void update() override;

 private:
  void init();
  void openLevels(int order);
  void showSwitches();
};

#include "audio/audio_controller.h"

#include "audio/audio_manager.h"

AudioController& AudioController::attachTo(platform::UiButton& button, GameSoundType type) {
  AudioController& controller = button.object().add<AudioController>();
  controller.mMusicType = type;
  return controller;
}

void AudioController::start() {
  platform::UiButton* button = object().getInParent<platform::UiButton>();
  if (!button) return;
  // The type is copied: the handler may outlive this controller when it sits below the button.
  button->onClick.add([type = mMusicType] { AudioManager::Instance().Play(type); });
}

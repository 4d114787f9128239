// Gives a UI button a sound: on each click of the button on its object (or of the nearest
// ancestor that has one) it plays mMusicType through the AudioManager.
#pragma once

#include "audio/game_sound_type.h"
#include "platform/scene.h"
#include "platform/ui.h"

class AudioController : public platform::Behaviour {
 public:
  GameSoundType mMusicType = GameSoundType::click;  // the effect a click plays

  // Puts an AudioController of `type` on the button's object; its clicks sound from the next
  // frame on, once the controller has started.
  static AudioController& attachTo(platform::UiButton& button, GameSoundType type = GameSoundType::click);

  void start() override;
};

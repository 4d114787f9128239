// Audio players: one clip each, over SDL_mixer. Without a sound device every player is silent
// and the game goes on. A one-shot clip is decoded whole on its first play and sounds at once; a
// looping clip (the minutes-long music) is streamed from its file as it plays, through the
// mixer's one music stream: the last looping player to play has it.
#pragma once

#include <memory>

#include "platform/core/assets.h"
#include "platform/scene.h"

namespace platform {

class AudioPlayer final : public Component {
 public:
  AudioPlayer();
  ~AudioPlayer() override;

  std::shared_ptr<const AudioClip> clip;  // a player without a clip is silent
  bool loop = false;                       // plays on from its start at its end, streamed
  float volume = 1.0f;  // 0 to 1

  // Starts the clip from its beginning; restarts it if it is sounding.
  void play();
  void stop();
  bool isPlaying() const;

 private:
  void playStream();
  bool streaming() const;  // whether the music stream plays for this player

  int channel_ = -1;
};

// False when no sound device could be opened (the game then runs silently) or the engine is
// stopped.
bool audioAvailable();

// Pauses or resumes every player (used when the window loses or regains focus, and when a
// phone sends the app to the background and back).
void pauseAllAudio(bool paused);
bool audioPaused();

}  // namespace platform

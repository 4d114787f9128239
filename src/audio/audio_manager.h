// The music and the sound effects, on one object that survives every scene change, so the music
// plays on through scene loads. The music and sound switches live in Game and the user data file.
#pragma once

#include "audio/game_sound_type.h"
#include "platform/audio_player.h"
#include "platform/scene.h"

class AudioManager : public platform::Behaviour {
 public:
  // The live manager. The first call removes any AudioManager already placed in a scene,
  // creates the kept object "AudioManager" with its players and applies the music switch.
  static AudioManager& Instance();

  // Starts the effect from its beginning (a repeat restarts it) while sound is on; effects
  // without a player (pop, none, unknown values) play nothing.
  void Play(GameSoundType t);
  // Stores the music switch, then starts the music from its beginning or stops it.
  void PlayMusic(bool play);
  // Each stores its switch in Game and rewrites the user data file.
  void SetMusicStatus(bool status);
  void SetSoundStatus(bool status);
  // Clips that came after the players were made (the browser's first download leaves the music
  // and most effects for after the start screen): each player without a clip takes its file from
  // the music pack's folder now, and the music starts if it was waiting and is switched on.
  void clipsArrived();

  void onDestroy() override;

  // One player per clip: the looping music and the four effects.
  platform::AudioPlayer* source_music = nullptr;
  platform::AudioPlayer* source_click = nullptr;
  platform::AudioPlayer* source_correct = nullptr;
  platform::AudioPlayer* source_win = nullptr;
  platform::AudioPlayer* source_error = nullptr;

 private:
  void initAudio();
  platform::AudioPlayer* createPlayer(const char* clipName, bool loop);
  platform::AudioPlayer* playerFor(GameSoundType t) const;

  static inline AudioManager* _instance = nullptr;
};

#include "audio/audio_manager.h"

#include <string>
#include <utility>

#include "game/game.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/persistent_behaviour.h"

AudioManager& AudioManager::Instance() {
  if (_instance) return *_instance;
  _instance = &platform::createPersistentBehaviour<AudioManager>("AudioManager");
  _instance->initAudio();
  return *_instance;
}

void AudioManager::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

namespace {

// The clips are all made to the same peak; the music is a bed under the effects, so it plays
// 6 dB down and a drop's chime stands out over it.
constexpr float kMusicVolume = 0.5f;

}  // namespace

void AudioManager::initAudio() {
  source_music = createPlayer("music", true);
  source_music->volume = kMusicVolume;
  source_click = createPlayer("click", false);
  source_correct = createPlayer("correct", false);
  source_win = createPlayer("win", false);
  source_error = createPlayer("error", false);
  PlayMusic(Game::Instance().mMusicStatus);
}

platform::AudioPlayer* AudioManager::createPlayer(const char* clipName, bool loop) {
  platform::AudioPlayer& player = object().add<platform::AudioPlayer>();
  player.loop = loop;
  // A clip missing from the pack leaves the player silent.
  player.clip = Game::Instance().GetAudioClip(clipName);
  return &player;
}

platform::AudioPlayer* AudioManager::playerFor(GameSoundType t) const {
  switch (t) {
    case GameSoundType::click: return source_click;
    case GameSoundType::correct: return source_correct;
    case GameSoundType::win: return source_win;
    case GameSoundType::error: return source_error;
    default: return nullptr;
  }
}

void AudioManager::Play(GameSoundType t) {
  if (!Game::Instance().mSoundStatus) return;
  if (platform::AudioPlayer* player = playerFor(t)) player->play();
}

void AudioManager::PlayMusic(bool play) {
  SetMusicStatus(play);
  if (play) {
    source_music->play();
  } else {
    source_music->stop();
  }
}

void AudioManager::SetMusicStatus(bool status) {
  Game& game = Game::Instance();  // loaded first, or its load would undo the change
  Game::Instance().mMusicStatus = status;
  game.saveUserData();
}

void AudioManager::SetSoundStatus(bool status) {
  Game& game = Game::Instance();  // loaded first, or its load would undo the change
  Game::Instance().mSoundStatus = status;
  game.saveUserData();
}

namespace {

// The clip `name` as the music pack's folder holds it now (Ogg Vorbis or WAV), or none.
std::shared_ptr<const platform::AudioClip> clipInFolder(const std::string& name) {
  for (const char* extension : {".ogg", ".wav"}) {
    const std::string path = platform::shippedDataPath() + "/music/" + name + extension;
    if (platform::fileExists(path)) return std::make_shared<const platform::AudioClip>(platform::AudioClip{name, path});
  }
  return nullptr;
}

}  // namespace

void AudioManager::clipsArrived() {
  const bool musicWaited = !source_music->clip;
  for (auto [player, name] : {std::pair{source_music, "music"}, std::pair{source_click, "click"},
                              std::pair{source_correct, "correct"}, std::pair{source_win, "win"},
                              std::pair{source_error, "error"}}) {
    if (!player->clip) player->clip = clipInFolder(name);
  }
  if (musicWaited && source_music->clip && Game::Instance().mMusicStatus) {
    platform::log("music starts: it has arrived");
    source_music->play();
  }
}

#include "platform/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/log.h"

#include "audio_device.h"

namespace platform {
namespace {

struct Mixer {
  bool open = false;
  bool paused = false;
  std::map<std::string, Mix_Chunk*> chunks;  // decoded clips by path; nullptr when unreadable
  std::map<std::string, Mix_Music*> streams;  // looping clips by path, read as they play; nullptr when unreadable
  const AudioPlayer* streaming = nullptr;    // the player the mixer's one music stream plays for
  std::vector<bool> channelInUse;
};

Mixer& mixer() {
  static Mixer m;
  return m;
}

int takeChannel() {
  Mixer& m = mixer();
  auto free = std::find(m.channelInUse.begin(), m.channelInUse.end(), false);
  int channel = static_cast<int>(free - m.channelInUse.begin());
  if (free == m.channelInUse.end()) {
    m.channelInUse.push_back(true);
    Mix_AllocateChannels(static_cast<int>(m.channelInUse.size()));
  } else {
    *free = true;
  }
  return channel;
}

void releaseChannel(int channel) {
  Mixer& m = mixer();
  if (channel < 0 || channel >= static_cast<int>(m.channelInUse.size())) return;
  Mix_HaltChannel(channel);
  m.channelInUse[channel] = false;
}

Mix_Chunk* chunkFor(const AudioClip& clip) {
  Mixer& m = mixer();
  auto it = m.chunks.find(clip.path);
  if (it != m.chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
  if (!chunk) logOnce("clip:" + clip.path, "cannot decode audio clip " + clip.name + " (" + clip.path + "): " + Mix_GetError());
  m.chunks[clip.path] = chunk;
  return chunk;
}

Mix_Music* streamFor(const AudioClip& clip) {
  Mixer& m = mixer();
  auto it = m.streams.find(clip.path);
  if (it != m.streams.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(clip.path.c_str());
  if (!music) logOnce("clip:" + clip.path, "cannot decode audio clip " + clip.name + " (" + clip.path + "): " + Mix_GetError());
  m.streams[clip.path] = music;
  return music;
}

void pauseMixer(bool paused) {
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

}  // namespace

bool openAudioDevice() {
  Mixer& m = mixer();
  if (m.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log(std::string("no sound device, playing silently: ") + SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    log(std::string("no sound device, playing silently: ") + Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  m.open = true;
  Mix_AllocateChannels(static_cast<int>(m.channelInUse.size()));
  if (m.paused) pauseMixer(true);
  return true;
}

void closeAudioDevice() {
  Mixer& m = mixer();
  if (!m.open) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [path, chunk] : m.chunks) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  m.chunks.clear();
  for (auto& [path, music] : m.streams) {
    if (music) Mix_FreeMusic(music);
  }
  m.streams.clear();
  m.streaming = nullptr;
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  m.open = false;
  m.paused = false;
}

bool audioAvailable() { return mixer().open; }

bool audioPaused() { return mixer().paused; }

void pauseAllAudio(bool paused) {
  Mixer& m = mixer();
  m.paused = paused;
  if (m.open) pauseMixer(paused);
}

AudioPlayer::AudioPlayer() : channel_(takeChannel()) {}

AudioPlayer::~AudioPlayer() {
  stop();
  if (mixer().streaming == this) mixer().streaming = nullptr;
  if (mixer().open) releaseChannel(channel_);
  else if (channel_ >= 0 && channel_ < static_cast<int>(mixer().channelInUse.size())) mixer().channelInUse[channel_] = false;
}

void AudioPlayer::play() {
  if (!mixer().open || !clip) return;
  if (loop) {
    playStream();
    return;
  }
  Mix_Chunk* chunk = chunkFor(*clip);
  if (!chunk) return;
  Mix_Volume(channel_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel_, chunk, loop ? -1 : 0);
  if (mixer().paused) Mix_Pause(channel_);
}

void AudioPlayer::playStream() {
  Mix_Music* music = streamFor(*clip);
  if (!music) return;
  Mix_VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (Mix_PlayMusic(music, -1) != 0) return;
  mixer().streaming = this;
  if (mixer().paused) Mix_PauseMusic();
}

bool AudioPlayer::streaming() const { return mixer().streaming == this; }

void AudioPlayer::stop() {
  if (!mixer().open) return;
  Mix_HaltChannel(channel_);
  if (streaming()) Mix_HaltMusic();
}

bool AudioPlayer::isPlaying() const {
  if (!mixer().open) return false;
  return Mix_Playing(channel_) != 0 || (streaming() && Mix_PlayingMusic() != 0);
}

}  // namespace platform

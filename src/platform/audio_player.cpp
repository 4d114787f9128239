#include "platform/audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/log.h"

#include "audio_device.h"
#include "audio_mixer.h"
#include "engine_state.h"
#include "frame_pass.h"

namespace platform {
namespace {

static_assert(kAudioOpeningDone == SDL_USEREVENT);

// The mixer of the running engine; nullptr while it is stopped (a player destroyed then has no
// channel left to give back).
AudioMixer* runningMixer() {
  EngineState* engine = currentEngine();
  return engine ? &engine->mixer : nullptr;
}

AudioMixer& mixer() { return engineState().mixer; }

int takeChannel() {
  AudioMixer& m = mixer();
  auto free = std::find(m.channelInUse.begin(), m.channelInUse.end(), false);
  int channel = static_cast<int>(free - m.channelInUse.begin());
  if (free == m.channelInUse.end()) {
    m.channelInUse.push_back(true);
    if (m.open) Mix_AllocateChannels(static_cast<int>(m.channelInUse.size()));
  } else {
    *free = true;
  }
  return channel;
}

void releaseChannel(int channel) {
  AudioMixer& m = mixer();
  if (channel < 0 || channel >= static_cast<int>(m.channelInUse.size())) return;
  if (m.open) Mix_HaltChannel(channel);
  m.waitingLoops.erase(channel);
  m.channelInUse[channel] = false;
}

Mix_Chunk* chunkFor(const AudioClip& clip) {
  AudioMixer& m = mixer();
  auto it = m.chunks.find(clip.path);
  if (it != m.chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(clip.path.c_str());
  if (!chunk) logOnce("clip:" + clip.path, "cannot decode audio clip " + clip.name + " (" + clip.path + "): " + Mix_GetError());
  m.chunks[clip.path] = chunk;
  return chunk;
}

Mix_Music* streamFor(const AudioClip& clip) {
  AudioMixer& m = mixer();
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

// Runs on the opening thread: touches nothing but SDL's audio and the mixer. SDL keeps its error
// text per thread, so it is read here.
std::string openOnThisThread() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return {};
  std::string error = Mix_GetError();
  // Blocks for about 100 ms after a failed open on some systems: never on the frame loop's thread.
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return error;
}

#ifndef __EMSCRIPTEN__
// Opens the device and then wakes the frame loop, which takes the outcome.
int openAndTell(void* data) {
  auto* opening = static_cast<AudioOpening*>(data);
  opening->error = openOnThisThread();
  opening->done.store(true, std::memory_order_release);
  SDL_Event done{};
  done.type = kAudioOpeningDone;
  SDL_PushEvent(&done);
  wakeFrameLoop();
  return 0;
}
#endif

// The opening's outcome, taken on the main thread once it is there.
bool takeOpening() {
  AudioMixer& m = mixer();
  const std::unique_ptr<AudioOpening> opening = std::move(m.opening);
  if (opening->thread) SDL_WaitThread(opening->thread, nullptr);
  const std::string error = opening->error;
  if (!error.empty()) {
    m.waitingLoops.clear();
    log("no sound device, playing silently: " + error);
    return false;
  }
  m.open = true;
  Mix_AllocateChannels(static_cast<int>(m.channelInUse.size()));
  if (m.paused) pauseMixer(true);
  for (const auto& [channel, player] : std::exchange(m.waitingLoops, {})) player->play();
  return true;
}

}  // namespace

void beginOpeningAudioDevice() {
  AudioMixer& m = mixer();
  if (m.open || m.opening) return;
  m.opening = std::make_unique<AudioOpening>();
#ifndef __EMSCRIPTEN__
  m.opening->thread = SDL_CreateThread(openAndTell, "sound device", m.opening.get());
  if (m.opening->thread) return;
#endif
  // The browser build has no threads (the device opens quickly there), and without a thread the
  // device opens here.
  m.opening->error = openOnThisThread();
  takeOpening();
}

void finishOpeningAudioDevice() {
  AudioMixer& m = mixer();
  if (m.opening && m.opening->done.load(std::memory_order_acquire)) takeOpening();
}

bool openAudioDevice() {
  AudioMixer& m = mixer();
  if (m.open) return true;
  beginOpeningAudioDevice();
  return m.opening ? takeOpening() : m.open;
}

void closeAudioDevice() {
  AudioMixer& m = mixer();
  if (m.opening) takeOpening();
  m.waitingLoops.clear();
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

bool audioAvailable() {
  const AudioMixer* m = runningMixer();
  return m && m->open;
}

bool audioPaused() {
  const AudioMixer* m = runningMixer();
  return m && m->paused;
}

void pauseAllAudio(bool paused) {
  AudioMixer& m = mixer();
  m.paused = paused;
  if (m.open) pauseMixer(paused);
}

AudioPlayer::AudioPlayer() : channel_(takeChannel()) {}

AudioPlayer::~AudioPlayer() {
  if (!runningMixer()) return;
  stop();
  if (mixer().streaming == this) mixer().streaming = nullptr;
  releaseChannel(channel_);
}

// A short clip asked for before the device is open is dropped (it would sound late); a loop waits.
void AudioPlayer::play() {
  AudioMixer& m = mixer();
  if (!clip) return;
  if (!m.open) {
    if (m.opening && loop) m.waitingLoops[channel_] = this;
    return;
  }
  if (loop) {
    playStream();
    return;
  }
  Mix_Chunk* chunk = chunkFor(*clip);
  if (!chunk) return;
  Mix_Volume(channel_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel_, chunk, 0);
  if (m.paused) Mix_Pause(channel_);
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
  AudioMixer& m = mixer();
  m.waitingLoops.erase(channel_);
  if (!m.open) return;
  Mix_HaltChannel(channel_);
  if (streaming()) Mix_HaltMusic();
}

bool AudioPlayer::isPlaying() const {
  if (!mixer().open) return false;
  return Mix_Playing(channel_) != 0 || (streaming() && Mix_PlayingMusic() != 0);
}

}  // namespace platform

#include "platform/audio_player.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/core/log.h"

#include "audio_device.h"
#include "audio_mixer.h"
#include "engine_state.h"
#include "frame_pass.h"
#include "gamepads.h"
#include "mixer_library.h"

namespace platform {
namespace {

// The mixer of the running engine; nullptr while it is stopped (a player destroyed then has no
// channel left to give back).
AudioMixer* runningMixer() {
  EngineState* engine = currentEngine();
  return engine ? &engine->mixer : nullptr;
}

AudioMixer& mixer() { return engineState().mixer; }

const MixerCalls& mix() { return mixerCalls(); }

// A short clip asked for while the device was opening still sounds once it is open, unless it
// waited longer than this: then it would come too late after what it answers.
constexpr Uint64 kLatestShortClipMs = 500;

int takeChannel() {
  AudioMixer& m = mixer();
  auto free = std::find(m.channelInUse.begin(), m.channelInUse.end(), false);
  int channel = static_cast<int>(free - m.channelInUse.begin());
  if (free == m.channelInUse.end()) {
    m.channelInUse.push_back(true);
    if (m.open) mix().AllocateChannels(static_cast<int>(m.channelInUse.size()));
  } else {
    *free = true;
  }
  return channel;
}

void releaseChannel(int channel) {
  AudioMixer& m = mixer();
  if (channel < 0 || channel >= static_cast<int>(m.channelInUse.size())) return;
  if (m.open) mix().HaltChannel(channel);
  m.waiting.erase(channel);
  m.channelInUse[channel] = false;
}

Mix_Chunk* chunkFor(const AudioClip& clip) {
  AudioMixer& m = mixer();
  auto it = m.chunks.find(clip.path);
  if (it != m.chunks.end()) return it->second;
  Mix_Chunk* chunk = mix().LoadWAV(clip.path.c_str());
  if (!chunk) logOnce("clip:" + clip.path, "cannot decode audio clip " + clip.name + " (" + clip.path + "): " + SDL_GetError());
  m.chunks[clip.path] = chunk;
  return chunk;
}

Mix_Music* streamFor(const AudioClip& clip) {
  AudioMixer& m = mixer();
  auto it = m.streams.find(clip.path);
  if (it != m.streams.end()) return it->second;
  Mix_Music* music = mix().LoadMUS(clip.path.c_str());
  if (!music) logOnce("clip:" + clip.path, "cannot decode audio clip " + clip.name + " (" + clip.path + "): " + SDL_GetError());
  m.streams[clip.path] = music;
  return music;
}

void pauseMixer(bool paused) {
  if (paused) {
    mix().Pause(-1);
    mix().PauseMusic();
  } else {
    mix().Resume(-1);
    mix().ResumeMusic();
  }
}

constexpr int kRate = 44100, kChannels = 2, kSamples = 1024;

// Whether SDL opens a device for the mixer's request: a machine without one never maps SDL_mixer
// and the dozen decoder libraries it brings. The browser build links the mixer in and asks it
// alone, so its page makes one audio context.
bool deviceOpens() {
#ifdef __EMSCRIPTEN__
  return true;
#else
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = MIX_DEFAULT_FORMAT;
  wanted.channels = kChannels;
  wanted.samples = kSamples;
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, SDL_AUDIO_ALLOW_ANY_CHANGE);
  if (device == 0) return false;
  SDL_CloseAudioDevice(device);
  return true;
#endif
}

// Runs on the opening thread: touches nothing but SDL's audio and the mixer, which it maps once a
// device is known to open. SDL keeps its error text per thread, so it is read here.
std::string openOnThisThread() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
  std::string error;
  if (!deviceOpens()) error = SDL_GetError();
  else if (!loadMixer()) error = std::string("cannot load SDL_mixer: ") + SDL_GetError();
  else if (mix().OpenAudio(kRate, MIX_DEFAULT_FORMAT, kChannels, kSamples) == 0) return {};
  else error = SDL_GetError();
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

// Plays what was asked for while the device opened: every loop, and the short clips that are
// still in time.
void playWaiting(AudioMixer& m) {
  const Uint64 now = SDL_GetTicks64();
  for (const auto& [channel, waiting] : std::exchange(m.waiting, {})) {
    if (waiting.player->loop || now - waiting.askedAtMs <= kLatestShortClipMs) waiting.player->play();
  }
}

// The opening's outcome, taken on the main thread once it is there. After a failure the run stays
// silent, and the mixer's libraries are unmapped again.
bool takeOpening() {
  AudioMixer& m = mixer();
  const std::unique_ptr<AudioOpening> opening = std::move(m.opening);
  if (opening->thread) SDL_WaitThread(opening->thread, nullptr);
  const std::string error = opening->error;
  if (!error.empty()) {
    m.waiting.clear();
    m.failed = true;
    unloadMixer();
    log("no sound device, playing silently: " + error);
    return false;
  }
  m.open = true;
  debugLog("sound device open");
  mix().AllocateChannels(static_cast<int>(m.channelInUse.size()));
  if (m.paused) pauseMixer(true);
  playWaiting(m);
  return true;
}

// A player's first play opens the device: at once where the engine opens it inline (headless runs
// and tests), else on its thread, and the player sounds when that is done (as does one asked to
// play while an opening is under way).
bool openForFirstPlay(AudioPlayer& player, int channel) {
  AudioMixer& m = mixer();
  if (m.failed) return false;
  if (m.opensInline && !m.opening) return openAudioDevice();
  m.waiting[channel] = {&player, SDL_GetTicks64()};
  beginOpeningAudioDevice();
  return false;
}

}  // namespace

void beginOpeningAudioDevice() {
  AudioMixer& m = mixer();
  if (m.open || m.opening || m.failed) return;
  debugLog("opening the sound device");
  m.opening = std::make_unique<AudioOpening>();
#ifndef __EMSCRIPTEN__
  openGamepads();  // SDL counts its subsystems without locks: that one is up before the thread runs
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
  m.waiting.clear();
  m.failed = false;
  if (!m.open) return;
  mix().HaltChannel(-1);
  mix().HaltMusic();
  for (auto& [path, chunk] : m.chunks) {
    if (chunk) mix().FreeChunk(chunk);
  }
  m.chunks.clear();
  for (auto& [path, music] : m.streams) {
    if (music) mix().FreeMusic(music);
  }
  m.streams.clear();
  m.streaming = nullptr;
  mix().CloseAudio();
  mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  unloadMixer();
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

void AudioPlayer::play() {
  AudioMixer& m = mixer();
  if (!clip) return;
  if (!m.open && !openForFirstPlay(*this, channel_)) return;
  if (loop) {
    playStream();
    return;
  }
  Mix_Chunk* chunk = chunkFor(*clip);
  if (!chunk) return;
  mix().Volume(channel_, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  mix().PlayChannel(channel_, chunk, 0);
  if (m.paused) mix().Pause(channel_);
}

void AudioPlayer::playStream() {
  Mix_Music* music = streamFor(*clip);
  if (!music) return;
  mix().VolumeMusic(static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  if (mix().PlayMusic(music, -1) != 0) return;
  mixer().streaming = this;
  if (mixer().paused) mix().PauseMusic();
}

bool AudioPlayer::streaming() const { return mixer().streaming == this; }

void AudioPlayer::stop() {
  AudioMixer& m = mixer();
  m.waiting.erase(channel_);
  if (!m.open) return;
  mix().HaltChannel(channel_);
  if (streaming()) mix().HaltMusic();
}

bool AudioPlayer::isPlaying() const {
  if (!mixer().open) return false;
  return mix().Playing(channel_) != 0 || (streaming() && mix().PlayingMusic() != 0);
}

}  // namespace platform

#include "mixer_library.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
constexpr MixerCalls kLinked{&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_LoadWAV, &Mix_LoadMUS,
                             &Mix_FreeChunk,  &Mix_FreeMusic,  &Mix_PlayChannel,      &Mix_PlayMusic, &Mix_HaltChannel,
                             &Mix_HaltMusic,  &Mix_Pause,      &Mix_Resume,           &Mix_PauseMusic, &Mix_ResumeMusic,
                             &Mix_Volume,     &Mix_VolumeMusic, &Mix_Playing,         &Mix_PlayingMusic, &Mix_Quit};
bool linkedInUse = false;
#else
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

// The mapped library and its calls; the handle is process-wide, like the dynamic linker's.
void* handle = nullptr;
MixerCalls calls;
bool inUse = false;  // loaded and not yet let go

template <typename F>
bool take(F& call, const char* name) {
  call = reinterpret_cast<F>(SDL_LoadFunction(handle, name));
  return call != nullptr;
}

bool takeAll() {
  return take(calls.OpenAudio, "Mix_OpenAudio") && take(calls.CloseAudio, "Mix_CloseAudio") &&
         take(calls.AllocateChannels, "Mix_AllocateChannels") && take(calls.LoadWAV, "Mix_LoadWAV") &&
         take(calls.LoadMUS, "Mix_LoadMUS") && take(calls.FreeChunk, "Mix_FreeChunk") &&
         take(calls.FreeMusic, "Mix_FreeMusic") && take(calls.PlayChannel, "Mix_PlayChannel") &&
         take(calls.PlayMusic, "Mix_PlayMusic") && take(calls.HaltChannel, "Mix_HaltChannel") &&
         take(calls.HaltMusic, "Mix_HaltMusic") && take(calls.Pause, "Mix_Pause") && take(calls.Resume, "Mix_Resume") &&
         take(calls.PauseMusic, "Mix_PauseMusic") && take(calls.ResumeMusic, "Mix_ResumeMusic") &&
         take(calls.Volume, "Mix_Volume") && take(calls.VolumeMusic, "Mix_VolumeMusic") &&
         take(calls.Playing, "Mix_Playing") && take(calls.PlayingMusic, "Mix_PlayingMusic") &&
         take(calls.Quit, "Mix_Quit");
}
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
const MixerCalls* loadMixer() {
  linkedInUse = true;
  return &kLinked;
}
const MixerCalls& mixerCalls() { return kLinked; }
void unloadMixer() { linkedInUse = false; }
bool mixerLoaded() { return linkedInUse; }
#else
const MixerCalls* loadMixer() {
  if (!handle) handle = SDL_LoadObject(kLibrary);
  if (!handle) return nullptr;
  inUse = inUse || takeAll();
  return inUse ? &calls : nullptr;
}

const MixerCalls& mixerCalls() {
  if (!inUse) {
    SDL_Log("platform: SDL_mixer called before it was loaded");
    std::abort();
  }
  return calls;
}

// The mapping stays: SDL_mixer and the decoders it brings keep allocations that only their own
// data reaches, which unmapping would turn into leaks (and a second mapping into a second copy).
void unloadMixer() { inUse = false; }

bool mixerLoaded() { return inUse; }
#endif

}  // namespace platform

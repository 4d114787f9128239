// SDL_mixer, mapped when the first sound is asked for rather than at exec: a run that never
// sounds (sound and music off, or no sound device) never holds the library and the dozen codec
// libraries it links. The browser build links it in and takes the same calls from there.
#pragma once

#include <SDL_mixer.h>

namespace platform {

// The calls the audio players make, by their SDL_mixer names.
struct MixerCalls {
  decltype(&Mix_OpenAudio) OpenAudio = nullptr;
  decltype(&Mix_CloseAudio) CloseAudio = nullptr;
  decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
  decltype(&Mix_LoadWAV) LoadWAV = nullptr;
  decltype(&Mix_LoadMUS) LoadMUS = nullptr;
  decltype(&Mix_FreeChunk) FreeChunk = nullptr;
  decltype(&Mix_FreeMusic) FreeMusic = nullptr;
  decltype(&Mix_PlayChannel) PlayChannel = nullptr;
  decltype(&Mix_PlayMusic) PlayMusic = nullptr;
  decltype(&Mix_HaltChannel) HaltChannel = nullptr;
  decltype(&Mix_HaltMusic) HaltMusic = nullptr;
  decltype(&Mix_Pause) Pause = nullptr;
  decltype(&Mix_Resume) Resume = nullptr;
  decltype(&Mix_PauseMusic) PauseMusic = nullptr;
  decltype(&Mix_ResumeMusic) ResumeMusic = nullptr;
  decltype(&Mix_Volume) Volume = nullptr;
  decltype(&Mix_VolumeMusic) VolumeMusic = nullptr;
  decltype(&Mix_Playing) Playing = nullptr;
  decltype(&Mix_PlayingMusic) PlayingMusic = nullptr;
  decltype(&Mix_Quit) Quit = nullptr;
};

// Maps the library (once) and returns its calls; nullptr, with SDL's error set, when it or one of
// its calls is missing.
const MixerCalls* loadMixer();
// The calls of the mapped library; only while loadMixer has succeeded.
const MixerCalls& mixerCalls();
// Lets the library go: its calls are not to be used until loadMixer again. The mapping itself
// stays for the rest of the process, as a linked library's would.
void unloadMixer();
// Whether the library is loaded and in use now.
bool mixerLoaded();

}  // namespace platform

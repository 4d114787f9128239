// The SDL event types the engine's own threads push to wake the frame loop, one each, from
// SDL_USEREVENT on (sdl_events.cpp checks them against SDL's number and handles each).
#pragma once

#include <cstdint>

namespace platform {

enum EngineEvent : std::uint32_t {
  kAudioOpeningDone = 0x8000,  // the sound device's opening is done: finishOpeningAudioDevice()
  kRaiseCalled,                // a later start of the game asked this window forward
  kVoiceFault,                 // the speech service's voice could not speak
  kDesktopSettingHeard,        // the desktop's look or motion changed
};

}  // namespace platform

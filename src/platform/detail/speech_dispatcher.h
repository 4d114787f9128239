// The desktop's voice: speech-dispatcher through its client library, mapped with dlopen on a
// thread of the voice's own, which connects, says each sentence and reports what went wrong with
// a kVoiceFault event, since only the frame loop writes the log. Letting the voice go never waits
// for the thread, which a hung service may hold for as long as it hangs.
#pragma once

#include "engine_events.h"

#include <cstdint>
#include <memory>
#include <string>

#include "platform/voice.h"

namespace platform {

std::unique_ptr<Voice> speechDispatcherVoice(const std::string& library);

// On kVoiceFault: logs what the voice's thread reported.
void logVoiceFault();

}  // namespace platform

// The sound device behind the audio players.
#pragma once

#include "engine_events.h"

#include <cstdint>

namespace platform {

// Starts opening the mixer on a thread of its own, so a missing or slow device never holds up a
// frame (an audio player's first play calls it). Nothing else may init or quit an SDL subsystem
// until the opening is finished; the gamepads' subsystem is started before the thread.
void beginOpeningAudioDevice();
// Takes the outcome once the opening thread is done (nothing while it runs): the players can
// sound, and a loop asked for meanwhile starts; or one line is logged and every player stays
// silent.
void finishOpeningAudioDevice();
// Opens the mixer and waits for it; false (and silence) when no device can be opened.
bool openAudioDevice();
// Waits for an opening still under way, stops every channel, frees the decoded clips, closes the
// mixer and unmaps it; a later play opens it again.
void closeAudioDevice();

}  // namespace platform

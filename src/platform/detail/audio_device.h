// The sound device behind the audio players.
#pragma once

namespace platform {

// Opens the mixer; false (and silence) when no device can be opened.
bool openAudioDevice();
// Stops every channel, frees the decoded clips, closes the mixer.
void closeAudioDevice();

}  // namespace platform

// The background music: a calm C major pentatonic piece at 80 beats per minute, plucked
// arpeggios over soft pads in four sections of 48 s, written into a looping track so its end
// flows into its start.
#pragma once

#include "track.h"

namespace synth {

inline constexpr int kMusicRate = 22050;

Track backgroundMusic();

}  // namespace synth

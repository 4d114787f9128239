// The game's sound effects, one track each (unnormalised).
#pragma once

#include "track.h"

namespace synth {

inline constexpr int kEffectRate = 22050;

Track clickEffect();    // a 15 ms tick for buttons
Track popEffect();      // a small rising bubble
Track correctEffect();  // two rising notes: a tile accepted
Track errorEffect();    // a short, low, muted thud: a tile refused
Track winEffect();      // a four-note rising arpeggio with a light shimmer

}  // namespace synth

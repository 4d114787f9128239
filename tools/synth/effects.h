// The game's sound effects, one track each (unnormalised).
#pragma once

#include "track.h"

namespace synth {

inline constexpr int kEffectRate = 22050;

Track clickEffect();    // an 18 ms soft wooden tap for buttons
Track popEffect();      // a small rising bubble
Track correctEffect();  // two rising notes: a tile accepted
Track errorEffect();    // two soft falling notes: a tile refused
Track winEffect();      // a four-note rising arpeggio with a light shimmer

}  // namespace synth

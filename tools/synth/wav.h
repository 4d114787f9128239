// 16-bit PCM mono WAV files.
#pragma once

#include <string>

#include "track.h"

namespace synth {

// The whole file as bytes. Samples are clamped to [-1, 1] and rounded to the nearest step.
std::string encodeWav(const Track& track);

}  // namespace synth

// Ogg Vorbis files (mono, variable bit rate), through libvorbisenc.
#pragma once

#include <string>

#include "track.h"

namespace synth {

// The whole file as bytes; `quality` is Vorbis's -0.1 (smallest) to 1.0 (best). The stream's
// serial number is fixed, so the same track always gives the same bytes.
std::string encodeOggVorbis(const Track& track, float quality);

}  // namespace synth

// velmora-synth <folder>: renders the music pack (the game's music as Ogg Vorbis, its effects as
// WAV files, and the pack's index.txt) into <folder>. The output is the same on every run.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"
#include "ogg.h"
#include "platform/core/context.h"
#include "platform/core/files.h"
#include "wav.h"

namespace {

constexpr double kPeak = 0.5;             // -6 dBFS
constexpr double kOneShotFadeOut = 0.003;  // seconds
// The music's Vorbis quality, the encoder's default: about 14 kbit/s for this mono piece.
constexpr float kMusicQuality = 0.3f;

// The long music is compressed; the short effects stay PCM, played the moment they are asked for.
enum class Format { Wav, OggVorbis };

struct ClipRecipe {
  const char* name;
  std::function<synth::Track()> render;
  Format format;
};

const std::vector<ClipRecipe>& recipes() {
  static const std::vector<ClipRecipe> r = {
      {"music", synth::backgroundMusic, Format::OggVorbis}, {"click", synth::clickEffect, Format::Wav},
      {"pop", synth::popEffect, Format::Wav},               {"correct", synth::correctEffect, Format::Wav},
      {"win", synth::winEffect, Format::Wav},               {"error", synth::errorEffect, Format::Wav},
  };
  return r;
}

std::string fileName(const ClipRecipe& recipe) {
  return std::string(recipe.name) + (recipe.format == Format::OggVorbis ? ".ogg" : ".wav");
}

bool writeClip(const std::string& folder, const ClipRecipe& recipe) {
  synth::Track track = recipe.render();
  track.normalise(kPeak);
  if (!track.looping()) track.fadeOut(kOneShotFadeOut);
  const std::string bytes =
      recipe.format == Format::OggVorbis ? synth::encodeOggVorbis(track, kMusicQuality) : synth::encodeWav(track);
  return platform::writeFileAtomicLogged(folder + "/" + fileName(recipe), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const platform::Context context;  // the log
  if (argc != 2) {
    std::fprintf(stderr, "usage: velmora-synth <output folder>\n");
    return 2;
  }
  const std::string folder = argv[1];
  if (!platform::createFolder(folder)) {
    std::fprintf(stderr, "velmora-synth: cannot create %s\n", folder.c_str());
    return 1;
  }
  std::string index;
  for (const ClipRecipe& recipe : recipes()) {
    if (!writeClip(folder, recipe)) return 1;
    index += fileName(recipe) + "\n";
  }
  return platform::writeFileAtomicLogged(folder + "/index.txt", index) ? 0 : 1;
}

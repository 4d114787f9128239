// velmora-synth <folder>: renders the music pack (the game's music and effects as WAV files and
// the pack's index.txt) into <folder>. The output is the same on every run.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "effects.h"
#include "music.h"
#include "platform/files.h"
#include "wav.h"

namespace {

constexpr double kPeak = 0.5;             // -6 dBFS
constexpr double kOneShotFadeOut = 0.003;  // seconds

struct ClipRecipe {
  const char* name;
  std::function<synth::Track()> render;
};

const std::vector<ClipRecipe>& recipes() {
  static const std::vector<ClipRecipe> r = {
      {"music", synth::backgroundMusic}, {"click", synth::clickEffect}, {"pop", synth::popEffect},
      {"correct", synth::correctEffect}, {"win", synth::winEffect},     {"error", synth::errorEffect},
  };
  return r;
}

bool writeClip(const std::string& folder, const ClipRecipe& recipe) {
  synth::Track track = recipe.render();
  track.normalise(kPeak);
  if (!track.looping()) track.fadeOut(kOneShotFadeOut);
  return platform::writeFileAtomicLogged(folder + "/" + recipe.name + ".wav", synth::encodeWav(track));
}

}  // namespace

int main(int argc, char** argv) {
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
    index += std::string(recipe.name) + ".wav\n";
  }
  return platform::writeFileAtomicLogged(folder + "/index.txt", index) ? 0 : 1;
}

// velmora-levelpack OUTDIR: writes the level packs ms3, ms4 and ms5 into OUTDIR and prints the
// difficulty curve it produced. The seed is fixed, so the output never changes.
#include <cstdio>
#include <string>

#include "generator/level_pack_builder.h"
#include "generator/level_pack_files.h"
#include "platform/core/context.h"

namespace {

constexpr std::uint64_t kPackSeed = 20240611;

void printCurve(const generator::LevelPack& pack) {
  std::printf("%s: level blanks arrangements steps-to-first steps\n", pack.name.c_str());
  for (size_t i = 0; i < pack.levels.size(); ++i) {
    const generator::PackLevel& level = pack.levels[i];
    int blanks = 0;
    for (int v : level.puzzle) blanks += v == 0 ? 1 : 0;
    std::printf("%s %3zu %2d %6lld %8lld %9lld\n", pack.name.c_str(), i + 1, blanks,
                static_cast<long long>(level.difficulty.arrangements),
                static_cast<long long>(level.difficulty.stepsToFirst),
                static_cast<long long>(level.difficulty.steps));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const platform::Context context;  // the random source the packs are drawn with, and the log
  if (argc != 2 || std::string(argv[1]).starts_with("-")) {
    std::fprintf(stderr, "usage: velmora-levelpack OUTDIR\n");
    return 2;
  }
  for (const generator::LevelPack& pack : generator::buildShippedPacks(kPackSeed)) {
    const platform::WriteResult written = generator::writePack(argv[1], pack);
    if (!written) {
      std::fprintf(stderr, "velmora-levelpack: %s\n", written.error.c_str());
      return 1;
    }
    printCurve(pack);
  }
  return 0;
}

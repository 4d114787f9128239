/*
 * Turns each level of a pack into one line of text and writes it to a numbered file, collecting
 * the file names for the index as it goes. The first failure ends the work and is returned to the
 * caller, with the files written up to then left in place.
 */
#include "generator/level_pack_files.h"

namespace generator {
namespace {

std::string joined(const Square& cells) {
  std::string out;
  for (int v : cells) {
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out;
}

std::string levelFileName(size_t number) { return "level_" + std::to_string(number) + ".txt"; }

}  // namespace

std::string levelText(const PackLevel& level, bool unlocked) {
  const std::string puzzle = joined(level.puzzle);
  return "SOLUTION=" + joined(level.solution) + ";PUZZLE=" + puzzle + ";CURRENT=" + puzzle +
         ";UNLOCKED=" + (unlocked ? "1" : "0") + ";SLTUNLOCKED=0;";
}

platform::WriteResult writePack(const std::string& root, const LevelPack& pack) {
  const std::string folder = root + platform::kDirSeparator + pack.name;
  if (!platform::createFolder(folder)) return {false, "cannot create folder " + folder};
  std::string index;
  for (size_t i = 0; i < pack.levels.size(); ++i) {
    // File numbers start at 1 while `i` starts at 0, so index 0 becomes level_1.txt.
    const std::string name = levelFileName(i + 1);
    auto written = platform::writeFileAtomic(folder + platform::kDirSeparator + name,
                                             levelText(pack.levels[i], i == 0));
    if (!written) return written;
    index += name + "\n";
  }
  // The index comes last, so it is not written when a level file has failed.
  return platform::writeFileAtomic(folder + platform::kDirSeparator + "index.txt", index);
}

}  // namespace generator

// Writes a level pack as the shipped seed texts: one level file per level in the compact level
// file form, and the pack's index.txt listing them in order.
#pragma once

#include <string>

#include "generator/level_pack_builder.h"
#include "platform/core/files.h"

namespace generator {

// "SOLUTION=...;PUZZLE=...;CURRENT=...;UNLOCKED=...;SLTUNLOCKED=...;": CURRENT starts as the
// puzzle, the solution starts locked.
std::string levelText(const PackLevel& level, bool unlocked);

// Writes `root`/<pack name>/level_1.txt ... and index.txt; the first level ships open.
platform::WriteResult writePack(const std::string& root, const LevelPack& pack);

}  // namespace generator

// The index lists of asset packs, each read from its folder once. The game's start reads the
// shipped packs' indexes to check them before any window opens, then keeps this for the run
// (keepForRun in platform/core/run_objects.h); the pack loaders take their lists from it instead of
// reading the files again. Without one kept, the loaders read the indexes themselves.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A pack folder's index lines without comments and blanks; nothing when its index.txt is missing
// or unreadable.
using IndexLines = std::optional<std::vector<std::string>>;

// Reads the index.txt of a folder: a pack, or a sheet folder of the atlas.
IndexLines readIndex(const std::string& folder);

class PackIndexes {
 public:
  // The index of the pack folder, read on the first call for it and kept.
  const IndexLines& of(const std::string& packPath);

 private:
  std::map<std::string, IndexLines> byPack_;
};

}  // namespace platform

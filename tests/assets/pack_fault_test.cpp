// The quick look a start takes at a pack before anything is loaded: what makes it unusable is
// named, and a whole pack (a text pack of files, the atlas of sheet folders) passes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/pack_fixture.h"
#include "platform/core/assets.h"
#include "platform/core/pack_indexes.h"

namespace {

struct FaultCase {
  const char* name;
  const char* index;  // nullptr: no index.txt at all
  const char* present;  // a file (or, ending in '/', a folder) put beside the index
  std::optional<std::string> fault;
};

const FaultCase kCases[] = {
    {"no index", nullptr, "level_1.txt", "no readable index.txt"},
    {"an empty index", "", "level_1.txt", "index.txt lists nothing"},
    {"an index of comments and blanks", "# none yet\n\n   \n", "level_1.txt", "index.txt lists nothing"},
    {"a listed file missing", "level_1.txt\nlevel_2.txt\n", "level_1.txt",
     "index.txt lists level_2.txt, which is missing"},
    {"a whole text pack", "level_1.txt # the first\n", "level_1.txt", std::nullopt},
    {"a whole atlas of sheet folders", "main\n", "main/", std::nullopt},
};

TEST(PackFault, NamesWhatMakesAPackUnusable) {
  for (const FaultCase& c : kCases) {
    fixture::TempFolder root;
    const std::string pack = root.path() + "/pack";
    const std::string present = pack + "/" + c.present;
    if (present.back() == '/') std::filesystem::create_directories(present);
    else fixture::writeFile(present, "x");
    if (c.index) fixture::writeFile(pack + "/index.txt", c.index);
    platform::PackIndexes indexes;
    EXPECT_EQ(platform::packFault(indexes, pack), c.fault) << c.name;
  }
}

TEST(PackFault, AMissingPackFolderHasNoIndex) {
  fixture::TempFolder root;
  platform::PackIndexes indexes;
  EXPECT_EQ(platform::packFault(indexes, root.path() + "/atlas"), "no readable index.txt");
}

}  // namespace

// The indexes the start checks are the ones the loaders use: kept for the run, a pack's index is
// read once, and without a kept store the loaders read it themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/core/assets.h"
#include "platform/core/pack_indexes.h"
#include "platform/core/run_objects.h"

namespace {

std::vector<std::string> loadedNames(const std::string& pack) {
  std::vector<std::string> names;
  for (const auto& resource : platform::loadTextResources(pack, 1024)) names.push_back(resource->name);
  return names;
}

// Ends the run however the test leaves, so no kept store reaches the next test.
struct RunGuard {
  ~RunGuard() { platform::endRun(); }
};

TEST(PackIndexes, TheLoadersTakeTheListsTheCheckRead) {
  fixture::TempFolder root;
  const std::string pack = root.path() + "/ms3";
  fixture::writeFile(pack + "/level_1.txt", "1");
  fixture::writeFile(pack + "/level_2.txt", "2");
  fixture::writeFile(pack + "/index.txt", "level_1.txt\n");
  RunGuard run;
  auto& kept = platform::keepForRun(std::make_unique<platform::PackIndexes>());
  ASSERT_EQ(platform::packFault(kept, pack), std::nullopt);

  fixture::writeFile(pack + "/index.txt", "level_2.txt\n");  // not read again while kept
  EXPECT_EQ(loadedNames(pack), std::vector<std::string>{"level_1"});

  platform::endRun();
  EXPECT_EQ(loadedNames(pack), std::vector<std::string>{"level_2"});
}

}  // namespace

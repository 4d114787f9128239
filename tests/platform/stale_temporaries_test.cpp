// What a kill leaves of a write is removed at the next start: only a regular file named after a
// file of ours as ".<name>.XXXXXX", never anything else in the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

TEST(StaleTemporaries, OnlyOurOwnAreRemoved) {
  fixture::TempFolder root;
  const std::string folder = root.path();
  const auto ours = [](std::string_view name) { return name == "user_data.xml" || name == "stats.xml"; };
  const std::set<std::string> stale = {".user_data.xml.aB3xZ9", ".stats.xml.000000"};
  const std::set<std::string> kept = {
      "user_data.xml",           // the file itself
      ".user_data.xml.aB3xZ",    // five characters
      ".user_data.xml.aB3xZ90",  // seven
      ".user_data.xml.aB3-Z9",   // not a letter or digit
      "user_data.xml.aB3xZ9",    // no leading dot
      ".notes.txt.aB3xZ9",       // the player's own file
      ".stats.xmlXaB3xZ9",       // no dot before the suffix
  };
  for (const std::string& name : stale) fixture::writeFile(folder + "/" + name, "half");
  for (const std::string& name : kept) fixture::writeFile(folder + "/" + name, "keep");
  fs::create_directory(folder + "/.stats.xml.Folder");
  fs::create_symlink(folder + "/user_data.xml", folder + "/.user_data.xml.Linked");

  platform::removeStaleTemporaries(folder, ours);

  std::set<std::string> expected = kept;
  expected.insert({".stats.xml.Folder", ".user_data.xml.Linked"});
  EXPECT_EQ(namesIn(folder), expected);
  EXPECT_EQ(fixture::readFile(folder + "/user_data.xml"), "keep");
}

TEST(StaleTemporaries, AMissingFolderIsNoFault) {
  fixture::TempFolder root;
  platform::removeStaleTemporaries(root.path() + "/missing", [](std::string_view) { return true; });
  EXPECT_FALSE(fs::exists(root.path() + "/missing"));
}

}  // namespace

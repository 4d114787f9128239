// Copies of a damaged file kept beside it: each under a name of its own, never over an earlier
// copy or anything else standing at a name, and none once every name is taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

// Every entry of the folder with what it holds: a file's bytes, "<folder>" or "-> target".
std::map<std::string, std::string> entriesOf(const std::string& folder) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_symlink()) entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    else if (entry.is_directory()) entries[name] = "<folder>";
    else entries[name] = fixture::readFile(entry.path());
  }
  return entries;
}

struct KeptCopyCase {
  const char* what;
  std::vector<int> taken;  // the kept-copy numbers an earlier copy stands at
  int expected;            // the number the new copy takes; 0: none is kept
};

const KeptCopyCase kKeptCopyCases[] = {
    {"the first", {}, 1},
    {"the second", {1}, 2},
    {"after a gap the gap", {1, 3}, 2},
    {"the last", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 10},
    {"past the last", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
};

// Either way of keeping a copy: the bytes written anew, or the file itself moved aside.
const std::pair<const char*, std::function<platform::KeptCopy(const std::string& original)>> kWays[] = {
    {"copied", [](const std::string& original) { return platform::keepCopyOf(original, "damaged"); }},
    {"moved", [](const std::string& original) { return platform::moveAside(original); }},
};

TEST(KeptCopies, TakeTheFirstFreeNameUpToTheBoundAndReplaceNothing) {
  ASSERT_EQ(platform::kMaxKeptCopies, 10);
  for (const auto& [way, keep] : kWays) {
    for (const KeptCopyCase& c : kKeptCopyCases) {
      SCOPED_TRACE(std::string(way) + ": " + c.what);
      fixture::TempFolder root;
      const std::string original = root.path() + "/user_data.xml";
      fixture::writeFile(original, "damaged");
      // Earlier copies of every kind: a file, a folder, a link to nothing.
      for (int k : c.taken) {
        const std::string name = platform::keptCopyName(original, k);
        if (k % 3 == 1) fixture::writeFile(name, "copy " + std::to_string(k));
        if (k % 3 == 2) fs::create_directory(name);
        if (k % 3 == 0) fs::create_symlink("gone", name);
      }
      std::map<std::string, std::string> expected = entriesOf(root.path());

      const platform::KeptCopy kept = keep(original);

      if (c.expected == 0) {
        EXPECT_FALSE(kept);
        EXPECT_EQ(kept.error, "every name from " + original + ".bad to " + original + ".bad.10 holds an earlier copy");
      } else {
        ASSERT_TRUE(kept) << kept.error;
        EXPECT_EQ(kept.path, platform::keptCopyName(original, c.expected));
        expected[fs::path(kept.path).filename().string()] = "damaged";
        if (std::string(way) == "moved") expected.erase("user_data.xml");
      }
      EXPECT_EQ(entriesOf(root.path()), expected) << "no earlier copy changed and no temporary left";
    }
  }
}

TEST(KeptCopies, AreNamedAfterTheFileWithANumberFromTheSecondOn) {
  EXPECT_EQ(platform::keptCopyName("/d/user_data.xml", 1), "/d/user_data.xml.bad");
  EXPECT_EQ(platform::keptCopyName("/d/user_data.xml", 2), "/d/user_data.xml.bad.2");
  EXPECT_EQ(platform::keptCopyName("/d/stats.xml", 10), "/d/stats.xml.bad.10");
}

}  // namespace

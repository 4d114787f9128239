// While writes are refused (a game that could not lock its player's folder) every writer of the
// platform fails with the reason and the disk stays as it was: no file, no temporary, no folder,
// no removal; reads go on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

platform::WriteResult asWrite(const platform::KeptCopy& kept) { return {static_cast<bool>(kept), kept.error}; }

namespace fs = std::filesystem;

constexpr const char* kReason = "the player's folder is not locked";

// Every entry of the folder with its size and contents.
std::string snapshot(const std::string& folder) {
  std::string listing;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    listing += entry.path().string();
    if (entry.is_regular_file()) listing += " " + platform::readFileBytes(entry.path().string(), 1024).value_or("?");
    listing += "\n";
  }
  return listing;
}

TEST(RefusedWrites, EveryWriterFailsWithTheReasonAndLeavesTheDiskAsItWas) {
  fixture::TempFolder root;
  const std::string folder = root.path();
  const std::string file = folder + "/user_data.xml";
  fixture::writeFile(file, "<root/>");
  fixture::writeFile(folder + "/.level_1.txt.AbC123", "cut short");
  const std::string before = snapshot(folder);
  platform::refuseWrites(kReason);

  const struct {
    const char* name;
    std::function<platform::WriteResult()> write;
  } writers[] = {
      {"a new file", [&] { return platform::writeFileAtomic(folder + "/new.txt", "x"); }},
      {"over a file", [&] { return platform::writeFileAtomic(file, "<changed/>"); }},
      {"a kept copy", [&] { return asWrite(platform::keepCopyOf(file, "<root/>")); }},
      {"a move aside", [&] { return asWrite(platform::moveAside(file)); }},
      {"a removal", [&] { return platform::removeFile(file); }},
      {"a batch", [&] { platform::AtomicWriteBatch batch; return batch.add(folder + "/ms3/level_1.txt", "x"); }},
  };
  for (const auto& w : writers) {
    const platform::WriteResult result = w.write();
    EXPECT_FALSE(result) << w.name;
    EXPECT_EQ(result.error, kReason) << w.name;
  }
  EXPECT_FALSE(platform::writeFileAtomicLogged(file, "<changed/>"));
  EXPECT_FALSE(platform::createFolder(folder + "/ms4"));
  EXPECT_TRUE(platform::createFolder(folder));
  platform::removeStaleTemporaries(folder, [](std::string_view) { return true; });

  EXPECT_EQ(snapshot(folder), before);
  EXPECT_EQ(platform::readFileBytes(file, 1024).value_or(""), "<root/>");
  EXPECT_EQ(platform::writesRefusal(), kReason);
}

TEST(RefusedWrites, AreNotRefusedUnlessAsked) {
  fixture::TempFolder root;
  EXPECT_EQ(platform::writesRefusal(), "");
  EXPECT_TRUE(platform::writeFileAtomic(root.path() + "/new.txt", "x"));
}

}  // namespace

// A batch of atomic writes: nothing stands under a real name before the commit (so a kill then
// leaves only temporaries), the commit puts every file in place whole, a batch dropped uncommitted
// leaves nothing, and what cannot be written is reported while the rest goes in.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

// The names in `folder`, sorted.
std::vector<std::string> namesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The commit with no deadline: it waits for the sync as long as it takes.
std::vector<platform::FailedWrite> commitAll(platform::AtomicWriteBatch& batch) {
  return batch.commitBy(std::chrono::steady_clock::time_point::max()).value();
}

bool onlyTemporaries(const std::string& folder) {
  const std::vector<std::string> names = namesIn(folder);
  return std::all_of(names.begin(), names.end(), [](const std::string& n) { return n.starts_with("."); });
}

TEST(WriteBatches, NothingUnderARealNameUntilTheCommitThenEveryFileWhole) {
  fixture::TempFolder root;
  const std::string a = root.path() + "/a", b = root.path() + "/b";
  fs::create_directories(a);
  fs::create_directories(b);
  platform::AtomicWriteBatch batch;
  ASSERT_TRUE(batch.add(a + "/level_1.txt", "one"));
  ASSERT_TRUE(batch.add(a + "/level_2.txt", std::string(5000, '2')));
  ASSERT_TRUE(batch.add(b + "/level_1.txt", ""));
  EXPECT_TRUE(onlyTemporaries(a));
  EXPECT_EQ(namesIn(a).size(), 2u);
  EXPECT_TRUE(onlyTemporaries(b));

  EXPECT_TRUE(commitAll(batch).empty());
  EXPECT_EQ(namesIn(a), (std::vector<std::string>{"level_1.txt", "level_2.txt"}));
  EXPECT_EQ(namesIn(b), (std::vector<std::string>{"level_1.txt"}));
  EXPECT_EQ(fixture::readFile(a + "/level_1.txt"), "one");
  EXPECT_EQ(fixture::readFile(a + "/level_2.txt"), std::string(5000, '2'));
  EXPECT_EQ(fixture::readFile(b + "/level_1.txt"), "");
  EXPECT_TRUE(commitAll(batch).empty()) << "a committed batch is empty";
}

TEST(WriteBatches, ADroppedBatchLeavesNothing) {
  fixture::TempFolder root;
  {
    platform::AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(root.path() + "/level_1.txt", "one"));
  }
  EXPECT_TRUE(namesIn(root.path()).empty());
}

// A commit whose deadline has passed begins no sync and renames nothing: the temporaries stay
// for the next start, which removes them.
TEST(WriteBatches, ACommitPastItsDeadlineLeavesOnlyTemporaries) {
  fixture::TempFolder root;
  {
    platform::AtomicWriteBatch batch;
    ASSERT_TRUE(batch.add(root.path() + "/level_1.txt", "one"));
    ASSERT_TRUE(batch.add(root.path() + "/level_2.txt", "two"));
    EXPECT_FALSE(batch.commitBy(std::chrono::steady_clock::now()));
    EXPECT_EQ(batch.unplacedCount(), 0u) << "the batch has let its files go";
  }
  EXPECT_EQ(namesIn(root.path()).size(), 2u) << "a batch that let its files go leaves them when dropped";
  EXPECT_TRUE(onlyTemporaries(root.path()));
  platform::removeStaleTemporaries(root.path(), [](std::string_view) { return true; });
  EXPECT_TRUE(namesIn(root.path()).empty());
}

TEST(WriteBatches, WhatCannotBeWrittenIsReportedAndTheRestGoesIn) {
  fixture::TempFolder root;
  const std::string folderInPlace = root.path() + "/level_1.txt";
  fs::create_directories(folderInPlace);
  platform::AtomicWriteBatch batch;
  EXPECT_FALSE(batch.add(folderInPlace, "one")) << "a folder in a file's place is refused";
  EXPECT_FALSE(batch.add(root.path() + "/missing/level_2.txt", "two"));
  ASSERT_TRUE(batch.add(root.path() + "/level_3.txt", "three"));
  // Something takes the name between the write and the commit: the rename fails and is reported.
  const std::string takenLater = root.path() + "/level_4.txt";
  ASSERT_TRUE(batch.add(takenLater, "four"));
  fs::create_directories(takenLater + "/inside");

  const std::vector<platform::FailedWrite> failed = commitAll(batch);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].path, takenLater);
  EXPECT_NE(failed[0].error.find("rename"), std::string::npos) << failed[0].error;
  EXPECT_EQ(fixture::readFile(root.path() + "/level_3.txt"), "three");
  EXPECT_EQ(namesIn(root.path()), (std::vector<std::string>{"level_1.txt", "level_3.txt", "level_4.txt"}))
      << "no temporary is left behind";
}

// The steps a frame at a time: nothing goes in place before its sync is over, then as many as
// asked; a file written meanwhile under one of the names is newer than the copy and stays.
TEST(WriteBatches, InStepsAFileWrittenMeanwhileIsNeverReplaced) {
  fixture::TempFolder root;
  const std::string one = root.path() + "/level_1.txt", two = root.path() + "/level_2.txt",
                    three = root.path() + "/level_3.txt";
  platform::AtomicWriteBatch batch;
  for (const std::string& path : {one, two, three}) ASSERT_TRUE(batch.add(path, "copy"));
  ASSERT_TRUE(platform::writeFileAtomic(two, "newer"));
  EXPECT_TRUE(batch.place(3).empty());
  EXPECT_EQ(batch.unplacedCount(), 3u) << "nothing is placed before its sync";

  batch.beginSync();
  while (batch.syncing()) {
  }
  EXPECT_TRUE(batch.place(1).empty());
  EXPECT_EQ(fixture::readFile(one), "copy");
  EXPECT_FALSE(platform::fileExists(three));
  EXPECT_TRUE(batch.place(5).empty()) << "a newer file in the copy's place is no failure";
  EXPECT_EQ(batch.unplacedCount(), 0u);
  EXPECT_EQ(fixture::readFile(two), "newer");
  EXPECT_EQ(fixture::readFile(three), "copy");
  EXPECT_EQ(namesIn(root.path()), (std::vector<std::string>{"level_1.txt", "level_2.txt", "level_3.txt"}))
      << "the copy that stayed out leaves no temporary";
}

}  // namespace

// Whole-file reads take only regular files no larger than the reader's cap: whatever else stands in
// a file's place is refused at once, a FIFO never makes the reader wait for a writer, and a file
// over the cap is told apart from one that cannot be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

constexpr std::size_t kCap = 64;

struct ReadCase {
  const char* name;
  std::function<void(const std::string& path, const std::string& folder)> make;
  platform::ReadStatus status;
  std::string bytes;  // what a read gives
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FileReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileReads, TakeOnlyRegularFilesUpToTheCap) {
  fixture::TempFolder root;
  const std::string path = root.path() + "/level_1.txt";
  GetParam().make(path, root.path());
  const platform::FileBytes read = platform::readFileBytes(path, kCap);
  EXPECT_EQ(read.status, GetParam().status);
  EXPECT_EQ(read.bytes, GetParam().bytes);
}

void writeBytes(const std::string& path, std::size_t size) { fixture::writeFile(path, std::string(size, 'x')); }

using platform::ReadStatus;

const ReadCase kCases[] = {
    {"RegularFile", [](const std::string& p, const std::string&) { fixture::writeFile(p, "SOLUTION=1;"); },
     ReadStatus::Read, "SOLUTION=1;"},
    {"EmptyFile", [](const std::string& p, const std::string&) { fixture::writeFile(p, ""); }, ReadStatus::Read, ""},
    {"LinkToARegularFile",
     [](const std::string& p, const std::string& folder) {
       fixture::writeFile(folder + "/real.txt", "x");
       std::filesystem::create_symlink(folder + "/real.txt", p);
     },
     ReadStatus::Read, "x"},
    {"AtTheCap", [](const std::string& p, const std::string&) { writeBytes(p, kCap); }, ReadStatus::Read,
     std::string(kCap, 'x')},
    {"OneByteOverTheCap", [](const std::string& p, const std::string&) { writeBytes(p, kCap + 1); },
     ReadStatus::TooLarge, ""},
    {"FarOverTheCap", [](const std::string& p, const std::string&) { writeBytes(p, 1 << 20); }, ReadStatus::TooLarge,
     ""},
    // /proc files say they are empty: the reader stops once it has read past the cap.
    {"LargerThanItsStatedSize",
     [](const std::string& p, const std::string&) { std::filesystem::create_symlink("/proc/self/status", p); },
     ReadStatus::TooLarge, ""},
    {"Missing", [](const std::string&, const std::string&) {}, ReadStatus::Unreadable, ""},
    {"Fifo", [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
     ReadStatus::Unreadable, ""},
    {"LinkToAFifo",
     [](const std::string& p, const std::string& folder) {
       ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
       std::filesystem::create_symlink(folder + "/pipe", p);
     },
     ReadStatus::Unreadable, ""},
    {"Folder", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); },
     ReadStatus::Unreadable, ""},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileReads, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A file whose stated size is wrong is still read whole when it fits.
TEST(FileReadsOfUnstatedSize, AreReadWholeUnderTheCap) {
  const platform::FileBytes read = platform::readFileBytes("/proc/self/status", platform::kMiB);
  ASSERT_TRUE(read);
  EXPECT_NE(read->find("Pid:"), std::string::npos);
  EXPECT_EQ(read->back(), '\n');
}

}  // namespace

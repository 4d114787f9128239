// Whole-file reads take only regular files: whatever else stands in a file's place is refused at
// once, and a FIFO never makes the reader wait for a writer.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/pack_fixture.h"
#include "platform/files.h"

namespace {

struct ReadCase {
  const char* name;
  std::function<void(const std::string& path, const std::string& folder)> make;
  std::optional<std::string> expected;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FileReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileReads, TakeOnlyRegularFiles) {
  fixture::TempFolder root;
  const std::string path = root.path() + "/level_1.txt";
  GetParam().make(path, root.path());
  EXPECT_EQ(platform::readFileBytes(path), GetParam().expected);
}

const ReadCase kCases[] = {
    {"RegularFile", [](const std::string& p, const std::string&) { fixture::writeFile(p, "SOLUTION=1;"); },
     "SOLUTION=1;"},
    {"EmptyFile", [](const std::string& p, const std::string&) { fixture::writeFile(p, ""); }, ""},
    {"LinkToARegularFile",
     [](const std::string& p, const std::string& folder) {
       fixture::writeFile(folder + "/real.txt", "x");
       std::filesystem::create_symlink(folder + "/real.txt", p);
     },
     "x"},
    {"Missing", [](const std::string&, const std::string&) {}, std::nullopt},
    {"Fifo", [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, std::nullopt},
    {"LinkToAFifo",
     [](const std::string& p, const std::string& folder) {
       ASSERT_EQ(mkfifo((folder + "/pipe").c_str(), 0600), 0);
       std::filesystem::create_symlink(folder + "/pipe", p);
     },
     std::nullopt},
    {"Folder", [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileReads, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// The atomic write replaces a regular file or makes a new one; whatever else has the name (a
// link, a pipe, a folder) stays as it is and the write fails without leaving a temporary file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

struct WriteCase {
  const char* name;
  // Puts the case's object at `path` before the write; `folder` is for whatever else it needs,
  // such as a link's target.
  std::function<void(const std::string& path, const std::string& folder)> make;
  bool written;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

class FileWrites : public ::testing::TestWithParam<WriteCase> {};

// A set, because directory iteration has no specified order.
std::set<std::string> namesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

TEST_P(FileWrites, ReplaceOnlyRegularFiles) {
  fixture::TempFolder root;
  const std::string path = root.path() + "/level_1.txt";
  GetParam().make(path, root.path());
  // symlink_status does not follow links, so a link is recorded as a link and not as the file it
  // points to.
  const fs::file_type type = fs::symlink_status(path).type();
  // Taken after make, so a link's target counts as expected; the insert below changes the set only
  // when the name was missing.
  std::set<std::string> expectedNames = namesIn(root.path());
  if (GetParam().written) expectedNames.insert("level_1.txt");

  const platform::WriteResult result = platform::writeFileAtomic(path, "SOLUTION=1;");
  EXPECT_EQ(result.ok, GetParam().written) << result.error;
  EXPECT_EQ(namesIn(root.path()), expectedNames) << "a temporary file is left";
  if (GetParam().written) {
    EXPECT_EQ(platform::readFileBytes(path, 64).bytes, "SOLUTION=1;");
  } else {
    // A link replaced by a regular file would show here as a changed type.
    EXPECT_EQ(fs::symlink_status(path).type(), type);
  }
}

const WriteCase kCases[] = {
    {"Missing", [](const std::string&, const std::string&) {}, true},
    {"RegularFile", [](const std::string& p, const std::string&) { fixture::writeFile(p, "old"); }, true},
    {"Fifo", [](const std::string& p, const std::string&) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false},
    {"Folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, false},
    {"LinkToARegularFile",
     [](const std::string& p, const std::string& folder) {
       // The target exists, so the link is refused for being a link and not for dangling.
       fixture::writeFile(folder + "/real.txt", "old");
       fs::create_symlink(folder + "/real.txt", p);
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Kinds, FileWrites, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

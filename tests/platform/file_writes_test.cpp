// The permissions an atomic write leaves: those of the regular file it replaces, those of any new
// file (0666 less the umask) when there is none, those of the original for a copy kept aside; and
// no write goes over what is not a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "game/pack_fixture.h"
#include "platform/core/files.h"

namespace {

namespace fs = std::filesystem;

mode_t modeOf(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

// Sets the umask for the test's span.
class Umask {
 public:
  explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
  ~Umask() { ::umask(saved_); }
  Umask(const Umask&) = delete;
  Umask& operator=(const Umask&) = delete;

 private:
  mode_t saved_;
};

struct ModeCase {
  const char* name;
  mode_t umask;
  std::optional<mode_t> existing;  // the file replaced; nothing for a new file
  mode_t expected;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class WriteModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(WriteModes, KeepTheReplacedFilesOrHonourTheUmask) {
  const ModeCase& c = GetParam();
  fixture::TempFolder root;
  const std::string path = root.path() + "/user_data.xml";
  if (c.existing) {
    fixture::writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), *c.existing), 0);
  }
  Umask mask(c.umask);
  ASSERT_TRUE(platform::writeFileAtomic(path, "new"));
  EXPECT_EQ(modeOf(path), c.expected);
  EXPECT_EQ(fixture::readFile(path), "new");
}

const ModeCase kModeCases[] = {
    {"PrivateFileStaysPrivate", 022, 0600, 0600},
    {"GroupReadableStays", 077, 0640, 0640},
    {"ExecutableStays", 022, 0755, 0755},
    {"NewFileUnderUmask022", 022, std::nullopt, 0644},
    {"NewFileUnderUmask077", 077, std::nullopt, 0600},
    {"NewFileUnderUmask002", 002, std::nullopt, 0664},
};

INSTANTIATE_TEST_SUITE_P(Modes, WriteModes, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A kept copy is no more open than the file it copies, whatever the umask or an earlier copy's
// mode; through a link, the file copied is the one the link names.
TEST(KeptCopies, TakeTheModeOfTheFileTheyCopy) {
  fixture::TempFolder root;
  const std::string original = root.path() + "/user_data.xml";
  fixture::writeFile(original, "damaged");
  ASSERT_EQ(::chmod(original.c_str(), 0600), 0);
  fixture::writeFile(original + ".bad", "older copy");
  ASSERT_EQ(::chmod((original + ".bad").c_str(), 0644), 0);
  const std::string link = root.path() + "/stats.xml";
  fs::create_symlink(original, link);
  Umask mask(022);

  ASSERT_EQ(platform::keepCopyOf(original, "damaged").path, original + ".bad.2");
  ASSERT_EQ(platform::keepCopyOf(link, "damaged").path, link + ".bad");

  EXPECT_EQ(modeOf(original + ".bad.2"), 0600u);
  EXPECT_EQ(fixture::readFile(original + ".bad.2"), "damaged");
  EXPECT_EQ(modeOf(original + ".bad"), 0644u);
  EXPECT_EQ(modeOf(link + ".bad"), 0600u);
  EXPECT_FALSE(fs::is_symlink(link + ".bad")) << "a copy of what the link names";
}

// A link, a folder or a FIFO in a file's place is left as it is, and no temporary file stays.
TEST(WriteTargets, AnythingButARegularFileIsRefused) {
  fixture::TempFolder root;
  const std::string elsewhere = root.path() + "/elsewhere.xml";
  fixture::writeFile(elsewhere, "not ours");
  const std::string link = root.path() + "/link.xml", folder = root.path() + "/folder.xml",
                    fifo = root.path() + "/fifo.xml";
  fs::create_symlink(elsewhere, link);
  fs::create_directory(folder);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

  for (const std::string& path : {link, folder, fifo}) {
    SCOPED_TRACE(path);
    const platform::WriteResult written = platform::writeFileAtomic(path, "new");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error, "not a regular file");
  }
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fixture::readFile(elsewhere), "not ours");
  EXPECT_TRUE(fs::is_directory(folder));
  EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 4);
}

}  // namespace

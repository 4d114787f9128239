// The default data folders are made of the folder name the game gives: the player's folder under
// the user's data home (only ever an absolute folder), and the environment variable that points at
// another shipped data folder.
#include <gtest/gtest.h>

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/files.h"
#include "platform/engine.h"

namespace {

class DataFolders : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "data-folders-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root = pattern;
    keep("HOME", home);
    keep("XDG_DATA_HOME", xdg);
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", root.c_str(), 1);
  }
  void TearDown() override {
    restore("HOME", home);
    restore("XDG_DATA_HOME", xdg);
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  static void keep(const char* name, std::optional<std::string>& value) {
    if (const char* v = std::getenv(name)) value = v;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) setenv(name, value->c_str(), 1);
    else unsetenv(name);
  }
  // The default folders, computed afresh for the current name and environment.
  static std::string persistent() {
    platform::setPersistentDataPath("");
    return platform::persistentDataPath();
  }
  static std::string shipped() {
    platform::setShippedDataPath("");
    return platform::shippedDataPath();
  }
  std::string root;
  std::optional<std::string> home, xdg;
};

TEST_F(DataFolders, ThePlayersFolderIsNamedAfterTheGameUnderTheDataHome) {
  struct Case {
    const char* name;
    const char* xdg;  // nullptr: unset, so ~/.local/share
    std::string expected;
  };
  for (const Case& c : {Case{"velmora", "xdg", "/xdg/velmora"}, Case{"velmora", nullptr, "/.local/share/velmora"},
                        Case{"other-game", "xdg", "/xdg/other-game"}}) {
    SCOPED_TRACE(std::string(c.name) + (c.xdg ? " with XDG_DATA_HOME" : " under HOME"));
    if (c.xdg) setenv("XDG_DATA_HOME", (root + "/" + c.xdg).c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    platform::setDataFolderName(c.name);
    EXPECT_EQ(persistent(), root + c.expected);
    EXPECT_TRUE(platform::folderExists(root + c.expected)) << "made on first use";
  }
}

// Each case sets the two variables (nullptr: unset) and names where the folder goes: under the
// test's root, or under the home the password database gives.
struct HomeCase {
  const char* what;
  const char* xdg;
  const char* home;
  bool passwordHome;
  const char* expected;  // below the root or the password home
};

const HomeCase kHomeCases[] = {
    {"an absolute XDG_DATA_HOME", "/xdg", "/home", false, "/xdg"},
    {"a relative XDG_DATA_HOME is ignored", "rel-xdg", "/home", false, "/home/.local/share"},
    {"an empty XDG_DATA_HOME is ignored", "", "/home", false, "/home/.local/share"},
    {"no HOME: the password database", nullptr, nullptr, true, "/.local/share"},
    {"a relative HOME is ignored", nullptr, "rel-home", true, "/.local/share"},
    {"an empty HOME is ignored", "rel-xdg", "", true, "/.local/share"},
};

std::string passwordHome() {
  const passwd* entry = getpwuid(getuid());
  return entry && entry->pw_dir ? entry->pw_dir : "";
}

void setOrUnset(const char* name, const std::string& root, const char* value) {
  if (!value) unsetenv(name);
  else setenv(name, (value[0] == '/' ? root + value : std::string(value)).c_str(), 1);
}

TEST_F(DataFolders, OnlyAbsoluteFoldersMakeTheDataHome) {
  ASSERT_FALSE(passwordHome().empty()) << "the test needs a user with a home";
  ASSERT_EQ(chdir(root.c_str()), 0);
  // Unique, so a folder made under the real home is surely this test's to remove.
  const std::string name = "data-folders-test-" + std::to_string(getpid());
  platform::setDataFolderName(name);
  for (const HomeCase& c : kHomeCases) {
    SCOPED_TRACE(c.what);
    setOrUnset("XDG_DATA_HOME", root, c.xdg);
    setOrUnset("HOME", root, c.home);
    const std::string expected = (c.passwordHome ? passwordHome() : root) + c.expected + "/" + name;
    EXPECT_EQ(persistent(), expected);
    EXPECT_TRUE(platform::folderExists(expected));
    if (c.passwordHome) std::filesystem::remove(expected);
    EXPECT_FALSE(std::filesystem::exists(root + "/rel-xdg")) << "nothing below the current folder";
    EXPECT_FALSE(std::filesystem::exists(root + "/rel-home"));
  }
  ASSERT_EQ(chdir("/"), 0);
}

// With no usable variable and a user the password database does not know, the game logs why and
// nothing is written, neither below the current folder nor anywhere else.
void startHomeless(const std::string& root) {
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  uid_t stranger = 54321;
  while (getpwuid(stranger)) ++stranger;
  std::filesystem::permissions(root, std::filesystem::perms::all);
  if (chdir(root.c_str()) != 0 || setgid(stranger) != 0 || setuid(stranger) != 0) std::exit(2);
  platform::setPersistentDataPath("");
  const std::string& folder = platform::persistentDataPath();
  const bool refused = !platform::writeFileAtomic(folder + "/user_data.xml", "x");
  const bool untouched = std::filesystem::is_empty(root);
  std::exit(refused && untouched && folder[0] == '/' ? 0 : 1);
}

TEST_F(DataFolders, WithoutAnyHomeNothingIsWritten) {
  if (geteuid() != 0) GTEST_SKIP() << "only root can become a user without a password entry";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(startHomeless(root), ::testing::ExitedWithCode(0), "no folder for the player's files");
}

TEST_F(DataFolders, AnEmptyNameKeepsTheOneGivenBefore) {
  platform::setDataFolderName("velmora");
  platform::setDataFolderName("");
  EXPECT_EQ(persistent(), root + "/.local/share/velmora");
}

TEST_F(DataFolders, OnlyTheVariableOfTheGamesOwnNamePointsAtOtherShippedData) {
  setenv("VELMORA_DATA_DIR", "/elsewhere/velmora-data", 1);
  setenv("OTHER_GAME_DATA_DIR", "/elsewhere/other-data", 1);
  platform::setDataFolderName("velmora");
  EXPECT_EQ(shipped(), "/elsewhere/velmora-data");
  platform::setDataFolderName("other-game");
  EXPECT_EQ(shipped(), "/elsewhere/other-data") << "the name in upper case, '-' as '_'";
  platform::setDataFolderName("third");
  EXPECT_NE(shipped().rfind("/elsewhere", 0), 0u) << "no other game's variable counts";
  unsetenv("VELMORA_DATA_DIR");
  unsetenv("OTHER_GAME_DATA_DIR");
}

TEST_F(DataFolders, TheEngineTakesTheNameFromItsOptions) {
  platform::EngineOptions options;
  options.headless = true;
  options.firstScene.clear();
  options.dataFolder = "from-options";
  ASSERT_TRUE(platform::startEngine(options));
  EXPECT_EQ(persistent(), root + "/.local/share/from-options");
  platform::stopEngine();
}

}  // namespace

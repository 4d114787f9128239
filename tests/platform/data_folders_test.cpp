// The default data folders are made of the folder name the game gives: the player's folder under
// the user's data home, and the environment variable that points at another shipped data folder.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/files.h"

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

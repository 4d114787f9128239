// A run that may write nothing (its player's folder could not be locked) says so once, on the
// first screen after the boot, in the player's language, and leaves the player's folder as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/scenes.h"
#include "screens/unsaved_run_notice.h"

namespace {

// The text of the notice on show; empty when there is none.
std::string noticeText() {
  platform::SceneObject* notice = platform::findObject("Notice");
  if (!notice || notice->destroyed()) return "";
  return notice->getInChildren<platform::UiText>()->text;
}

size_t filesIn(const std::string& folder) {
  size_t count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) count += entry.is_regular_file();
  return count;
}

void boot(platform::Harness& harness, const BootDestination& destination = {}) {
  scenes::registerAllScenes(destination);
  harness.loadScene("boot");
  harness.advance(0.3f);
}

TEST(UnsavedRun, TheFirstScreenSaysOnceInThePlayersLanguageThatNothingIsSaved) {
  const struct {
    const char* language;
    BootDestination destination;
    const char* scene;
    const char* text;
  } cases[] = {
      {"English", {}, "start", "Nothing is saved this time"},
      {"Chinese", {"main", 3, 1}, "main", "本次游戏不会保存进度"},
      {"ChineseTraditional", {"editor", 4, 0}, "editor", "本次遊戲不會保存進度"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    platform::HarnessOptions options;
    options.systemLanguage = c.language;
    platform::Harness harness(options);
    platform::refuseWrites("the player's folder is not locked");
    boot(harness, c.destination);
    ASSERT_EQ(platform::currentSceneName(), c.scene);
    EXPECT_EQ(noticeText(), c.text);
    harness.advance(UnsavedRunNotice::kShowSeconds + 0.1f);
    EXPECT_EQ(noticeText(), "");
    platform::loadScene("start");
    harness.advance(0.5f);
    EXPECT_EQ(noticeText(), "") << "shown a second time";
    EXPECT_EQ(filesIn(harness.persistentPath()), 0u) << "a run that writes nothing wrote into the player's folder";
  }
}

TEST(UnsavedRun, ARunThatWritesShowsNoNotice) {
  platform::Harness harness;
  boot(harness);
  ASSERT_EQ(platform::currentSceneName(), "start");
  harness.advance(1);
  EXPECT_EQ(noticeText(), "");
  EXPECT_GT(filesIn(harness.persistentPath()), 0u);
}

}  // namespace

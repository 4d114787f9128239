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
#include "screens/unkept_progress_notice.h"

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
      {"English", {}, "start", "Your progress cannot be saved: you can play, but your wins and settings end when the game closes."},
      {"Chinese", {"main", 3, 1}, "main", "无法保存进度：可以照常游戏，但过关记录和设置会在游戏关闭后消失。"},
      {"ChineseTraditional", {"editor", 4, 0}, "editor", "無法保存進度：可以照常遊戲，但過關紀錄和設定會在遊戲關閉後消失。"},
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
    harness.advance(UnkeptProgressNotice::kShowSeconds + 0.1f);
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

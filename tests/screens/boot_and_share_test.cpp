// The boot routine's order and destinations, and the share intent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game.h"
#include "i18n/language_manager.h"
#include "platform/core/run_objects.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "scenes/boot_scene.h"
#include "screens/load_game.h"
#include "screens/more_apps.h"
#include "screens/share_intent.h"
#include "screens/store_links.h"

namespace {

// The target scenes are empty stubs, so a test sees only which one the boot chose. With the
// default destination the boot goes to the start scene.
void registerTargets(const BootDestination& destination = {}) {
  scenes::registerBootScene(destination);
  for (const char* name : {"start", "main"}) platform::registerScene(name, [] {});
}

// The game's data is read while the loading screen shows; the sound and the first screen wait.
TEST(Boot, OpensTheStartScreenAfterTheLanguageManagerTheGameAndAWait) {
  platform::Harness harness;
  registerTargets();
  harness.loadScene("boot");
  harness.step();
  EXPECT_NE(platform::findObject("LanguageManager"), nullptr);
  EXPECT_NE(platform::findRunObject<Game>(), nullptr);
  EXPECT_EQ(platform::findObject("AudioManager"), nullptr);
  // These two advances bracket the wait: 0.05 seconds after the first frame the boot scene still
  // shows, and after 0.15 seconds it has given way.
  harness.advance(0.05f);
  EXPECT_EQ(platform::currentSceneName(), "boot");
  harness.advance(0.1f);
  EXPECT_EQ(platform::currentSceneName(), "start");
  EXPECT_NE(platform::findObject("AudioManager"), nullptr);
  EXPECT_NE(platform::findObject("ScreenShot"), nullptr);
}

// Runs the boot for 0.2 seconds, longer than the 0.15 after which the test above already finds the
// next scene.
void bootTowards(platform::Harness& harness, BootDestination destination) {
  registerTargets(destination);
  harness.loadScene("boot");
  harness.advance(0.2f);
}

TEST(Boot, PlayOptionOpensItsLevel) {
  platform::Harness harness;
  // The destination reads as scene, order and level: level 2 of order 3, opened in the main scene.
  bootTowards(harness, {"main", 3, 2});
  EXPECT_EQ(platform::currentSceneName(), "main");
  EXPECT_EQ(Game::Instance().mOrder, 3);
  EXPECT_EQ(Game::Instance().mCurrentLevel, 2);
}

TEST(Boot, PlayOptionWithARefusedLevelFallsBackToStart) {
  platform::Harness harness;
  bootTowards(harness, {"main", 3, 9});
  // The main scene is registered here too, so landing on start shows that the level was refused,
  // not that its scene was absent.
  EXPECT_EQ(platform::currentSceneName(), "start");
  EXPECT_EQ(Game::Instance().mCurrentLevel, 0);
  EXPECT_TRUE(harness.logged("level 9 of order 3 cannot be opened"));
}

// Stands in for the activity that receives the intent and keeps a copy of each one, which can be
// examined after the share call has returned.
class RecordingActivity : public share::Activity {
 public:
  std::vector<share::Intent> started;
  std::string name() const override { return "RecordingActivity"; }
  void startActivity(const share::Intent& intent) override { started.push_back(intent); }
};

TEST(Share, SendsOnePlainTextIntentWithTheGamesLink) {
  platform::Harness harness;
  RecordingActivity activity;
  share::setCurrentActivity(&activity);
  MoreApps& more = platform::createObject("MoreApps").add<MoreApps>();
  more.share();
  ASSERT_EQ(activity.started.size(), 1u);
  const share::Intent& intent = activity.started[0];
  EXPECT_EQ(intent.action(), share::ACTION_SEND);
  EXPECT_EQ(intent.type(), "text/plain");
  // The extras are compared as an ordered list, so subject, title and text must also be added in
  // this sequence.
  const std::vector<std::pair<std::string, std::string>> extras = {
      {share::EXTRA_SUBJECT, "Velmora"}, {share::EXTRA_TITLE, "Velmora"}, {share::EXTRA_TEXT, store_links::kGamePage}};
  EXPECT_EQ(intent.extras(), extras);
  EXPECT_TRUE(harness.logged("RecordingActivity"));
  // The pointer refers to a local object and is cleared before that object goes. Sharing again
  // without an activity must then add nothing, which leaves the count at 1.
  share::setCurrentActivity(nullptr);
  more.share();
  EXPECT_EQ(activity.started.size(), 1u);
}

// A link goes on the clipboard when it is shared or when no opener takes it; an opened link
// leaves the clipboard alone. A notice says which, since a browser may come up late or behind.
TEST(Share, OnlySharingOrALinkNoOpenerTakesGoesOnTheClipboardAndANoticeSaysWhich) {
  const auto noticeText = [] {
    const platform::SceneObject* notice = platform::findObject("Notice");
    return notice ? notice->getInChildren<platform::UiText>()->text : std::string("(none)");
  };
  const struct {
    const char* name;
    bool openerTakesLinks;
    void (MoreApps::*action)();
    const char* copied;  // nullptr: the clipboard keeps what it held
    const char* notice;
  } cases[] = {{"opened link", true, &MoreApps::GoToRatePage, nullptr, "Opening in your browser…"},
               {"More games opened", true, &MoreApps::GoToMoreApps, nullptr, "Opening in your browser…"},
               {"link without an opener", false, &MoreApps::GoToRatePage, store_links::kGamePage, "Link copied"},
               {"maker's page without an opener", false, &MoreApps::GoToMoreApps, store_links::kMakerPage,
                "Link copied"},
               {"shared with an opener", true, &MoreApps::share, store_links::kGamePage, "Link copied"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Harness harness;
    std::vector<std::string> opened;
    MoreApps::urlOpener = [&](const std::string& url) {
      opened.push_back(url);
      return c.openerTakesLinks;
    };
    ASSERT_TRUE(platform::setClipboardText("held before"));
    MoreApps& more = platform::createObject("MoreApps").add<MoreApps>();
    (more.*c.action)();
    EXPECT_EQ(platform::clipboardText(), c.copied ? c.copied : "held before");
    EXPECT_EQ(noticeText(), c.notice);
    EXPECT_EQ(opened.size(), c.action == &MoreApps::share ? 0u : 1u);
    MoreApps::urlOpener = platform::openUrl;
  }
}

// The shipped texts, read by the system language of the moment.
TEST(Share, NoticeIsInThePlayersLanguage) {
  platform::Harness harness;
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"English", "Link copied"},
               {"French", "Link copied"},
               {"Chinese", "链接已复制"},
               {"ChineseSimplified", "链接已复制"},
               {"ChineseTraditional", "連結已複製"}};
  LanguageManager::Instance();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Only the language field changes between the cases, so the text has to be looked up again at
    // each call. French gets the English words, and plain Chinese gets the simplified ones.
    LanguageManager::Instance().mSystemLanguage = c.language;
    EXPECT_EQ(share::linkCopiedText(), c.text);
  }
}

}  // namespace

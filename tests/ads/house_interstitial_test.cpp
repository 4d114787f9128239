// The desktop's house advert through the real controller: it loads from the shipped art, covers
// the window, and closes with its close button or the back key, handing the win back.
#include "ads/house_interstitial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "ads/admobdemo.h"
#include "ads/house_ad_card.h"
#include "game/game.h"
#include "platform/engine.h"
#include "platform/harness.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "screens/more_apps.h"
#include "screens/store_links.h"

namespace {

// The tests run the real advert controller inside a platform harness and move it on frame by
// frame. A test puts the game into its after-win state, asks for the interstitial, steps, and then
// reads the outcome from four places: the scene, the plug-in, the game status and the harness log.
// Setup has to finish the first load before anything can be shown, and closing an advert loads the
// next, so one test can show several in turn. The test without art builds its own harness on
// another data folder, which is why it stays outside the fixture.
class HouseInterstitialTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::registerScene("main", [] {});
    harness_.loadScene("main");
    admobdemo::Instance();
    harness_.step(3);  // the controller starts and asks; the answer comes a frame later
  }

  AdPlugin& plugin() { return *admobdemo::Instance().ad; }

  // Looked up afresh on each call, so a null result is how the tests see that the advert has gone;
  // don't keep the pointer across steps that may close it.
  platform::SceneObject* card() { return platform::findObject(HouseAdCard::kObjectName); }

  // As the board does after a win when an advert is ready.
  void showAfterWin() {
    // Set by hand because no board is played here. The status stays at this value while the advert
    // is up, and closing it turns it into GS_Over_Ad_Closed.
    Game::Instance().mGameStatus = Game::GS_Over_Showing_Ad;
    admobdemo::Instance().showInterstitial();
    harness_.step(2);
  }

  platform::Harness harness_;
};

TEST_F(HouseInterstitialTest, LoadsFromTheShippedArt) {
  EXPECT_TRUE(HouseAdCard::artAvailable());
  EXPECT_TRUE(plugin().isInterstitialReady());
  EXPECT_TRUE(harness_.logged("onAdLoaded   "));
  EXPECT_FALSE(harness_.logged("onAdFailedToLoad"));
}

TEST_F(HouseInterstitialTest, CoversTheWholeWindowWithTheThreeSiblingGames) {
  showAfterWin();

  ASSERT_NE(card(), nullptr);
  // Showing uses up the loaded advert, so ready turns false here and comes back only once the next
  // one has loaded after the close.
  EXPECT_FALSE(plugin().isInterstitialReady());
  for (const char* game : {"Orrinfell", "Sablewick", "Cardelune"}) {
    SCOPED_TRACE(game);
    platform::SceneObject* cover = card()->findDescendant(std::string("Cover_") + game);
    ASSERT_NE(cover, nullptr);
    ASSERT_NE(cover->get<platform::UiImage>()->sprite, nullptr);
    // The covers must come from the "ads" sheet, the same one whose absence makes loading fail in
    // the last test.
    EXPECT_EQ(cover->get<platform::UiImage>()->sprite->sheet->name(), "ads");
  }
  // Every corner of the window belongs to the advert, so nothing of the game can be touched.
  const float w = static_cast<float>(platform::windowWidth()), h = static_cast<float>(platform::windowHeight());
  // The points lie two units inside the edges, as a point on the far edge itself could count as
  // outside. A window of 800 by 600 gives (2, 2), (798, 2), (2, 598) and (798, 598).
  for (platform::Vec2 corner : {platform::Vec2{2, 2}, {w - 2, 2}, {2, h - 2}, {w - 2, h - 2}}) {
    const auto hits = platform::uiHitTest(corner);
    ASSERT_FALSE(hits.empty());
    // The object hit may sit anywhere below the card, so its parents are followed up to the root;
    // a game object in front would end at a different root.
    platform::SceneObject* root = hits.front();
    while (root->parent()) root = root->parent();
    EXPECT_EQ(root, card());
  }
  EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over_Showing_Ad);
}

// Takes the links in place of the browser while it lives.
struct LinkRecorder {
  std::vector<std::string> opened;
  LinkRecorder() {
    // The lambda holds this recorder's address, so it must not stay installed after the recorder
    // is gone. Returning true reports the link as opened.
    MoreApps::urlOpener = [this](const std::string& url) {
      opened.push_back(url);
      return true;
    };
  }
  // Puts back platform::openUrl itself, not whatever opener was set before, so only one recorder
  // should live at a time.
  ~LinkRecorder() { MoreApps::urlOpener = platform::openUrl; }
};

TEST_F(HouseInterstitialTest, ACoverOpensItsGamesPageAndTheAdvertStays) {
  LinkRecorder links;
  showAfterWin();
  ASSERT_NE(card(), nullptr);
  const struct {
    const char* game;
    const char* page;
  } cases[] = {{"Orrinfell", store_links::kOrrinfellPage},
               {"Sablewick", store_links::kSablewickPage},
               {"Cardelune", store_links::kCardelunePage}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.game);
    // Cleared for each cover, so the comparison below sees this click alone and also fails if one
    // click opens two pages.
    links.opened.clear();
    harness_.click(*card()->findDescendant(std::string("Cover_") + c.game));
    harness_.step();
    EXPECT_EQ(links.opened, std::vector<std::string>{c.page});
    ASSERT_NE(card(), nullptr);
  }
  EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over_Showing_Ad);
  EXPECT_FALSE(harness_.logged("onAdClosed"));
}

struct CloseCase {
  const char* name;
  std::function<void(platform::Harness&)> close;
};

TEST_F(HouseInterstitialTest, ClosesAndResumesTheGame) {
  const CloseCase cases[] = {
      {"back key", [](platform::Harness& h) { h.tapKey(platform::Key::Back); }},
      {"close button",
       [](platform::Harness& h) {
         platform::SceneObject* button = platform::findObject(HouseAdCard::kCloseButtonName);
         // ASSERT_NE returns from the lambda only, which must therefore return void. The test then
         // carries on, and its check that the card is gone reports the case.
         ASSERT_NE(button, nullptr);
         h.click(*button);
       }},
  };
  // The second case depends on the first: it can show an advert only because the first closing
  // left a new one loaded.
  for (const CloseCase& c : cases) {
    SCOPED_TRACE(c.name);
    showAfterWin();
    ASSERT_NE(card(), nullptr);

    c.close(harness_);
    harness_.step(2);

    EXPECT_EQ(card(), nullptr);
    EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over_Ad_Closed);
    EXPECT_TRUE(plugin().isInterstitialReady());  // the next one preloaded
  }
  // Whole lines are compared, one for each way of closing; a close reported twice would raise the
  // count above two.
  EXPECT_EQ(static_cast<int>(std::count(harness_.logLines().begin(), harness_.logLines().end(),
                                        std::string("onAdClosed   house advert"))),
            2);
}

TEST_F(HouseInterstitialTest, StaysOverASceneChangeUntilClosed) {
  platform::registerScene("level", [] {});
  showAfterWin();

  harness_.loadScene("level");
  harness_.step();
  ASSERT_NE(card(), nullptr);
  harness_.tapKey(platform::Key::Back);
  harness_.step();

  EXPECT_EQ(card(), nullptr);
  EXPECT_TRUE(harness_.logged("onAdClosed   house advert"));
}

TEST_F(HouseInterstitialTest, TheBackKeyDoesNothingWhileNoAdvertShows) {
  Game::Instance().mGameStatus = Game::GS_Over;

  harness_.tapKey(platform::Key::Back);
  harness_.step();

  EXPECT_FALSE(harness_.logged("onAdClosed"));
  EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over);
}

// A data folder whose atlas lacks the "ads" sheet: every house load fails, and the series ends.
TEST(HouseInterstitialWithoutArt, FailsFiveTimesThenStopsAsking) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // folder.
  const fs::path data = fs::temp_directory_path() / ("velmora-no-ads-" + std::to_string(::getpid()));
  fs::create_directories(data / "atlas");
  // One real sheet is copied from the build, so the atlas itself loads and only the adverts' art
  // is absent.
  fs::copy(fs::path(VELMORA_BINARY_DIR) / "data" / "atlas" / "icons", data / "atlas" / "icons",
           fs::copy_options::recursive);
  // The temporary stream closes at the end of this statement, so the index is on disk before the
  // harness reads it.
  std::ofstream(data / "atlas" / "index.txt") << "icons\n";
  {
    platform::HarnessOptions options;
    options.dataPath = data.string();
    // Lives in the inner block so that it is destroyed before the data folder it reads from is
    // removed.
    platform::Harness harness(options);
    platform::registerScene("main", [] {});
    harness.loadScene("main");

    admobdemo& ads = admobdemo::Instance();
    // Enough frames for all five failures and more, so the missing sixth request shows that the
    // asking has stopped.
    harness.step(20);

    EXPECT_FALSE(HouseAdCard::artAvailable());
    EXPECT_FALSE(ads.ad->isInterstitialReady());
    EXPECT_TRUE(ads.isInterstitialAdEnough);
    EXPECT_TRUE(harness.logged("loadInterstitial, reqCountInterstitialAd=5"));
    EXPECT_FALSE(harness.logged("reqCountInterstitialAd=6"));
    // rfind with position 0 matches only at the start of a line, so this counts lines that begin
    // with the event name.
    EXPECT_EQ(std::count_if(harness.logLines().begin(), harness.logLines().end(),
                            [](const std::string& l) { return l.rfind("onAdFailedToLoad   ", 0) == 0; }),
              5);
  }
  fs::remove_all(data);
}

}  // namespace

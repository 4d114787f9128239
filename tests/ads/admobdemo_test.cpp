// The interstitial controller over a scripted plug-in: the bounded series of load requests,
// showing, and handing the game back after a close.
#include "ads/admobdemo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ad_settings.h"
#include "ads/scripted_ad_plugin.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"

namespace {

// Gives each test its own harness, with a scripted plug-in that notes what it is asked in record_.
// The tests drive the plug-in through plugin_ and read the counts from record_.
class AdmobdemoTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::registerScene("main", [] {});
    platform::registerScene("level", [] {});
    harness_.loadScene("main");
    auto plugin = std::make_unique<ScriptedAdPlugin>(record_);
    // Taken before the move, which leaves the unique_ptr empty.
    plugin_ = plugin.get();
    AdPlugin::install(std::move(plugin));
  }
  // Runs before the fixture's members are destroyed, so the plug-in is uninstalled while record_
  // still exists.
  void TearDown() override { AdPlugin::install(nullptr); }

  // Creates the controller and lets it start, which makes the first request.
  admobdemo& started() {
    admobdemo& ads = admobdemo::Instance();
    harness_.step();
    return ads;
  }

  // f: the pending request fails; l: it loads; s: the game asks to show; c: the player closes.
  void play(const std::string& script) {
    // The steps run one after another with no frame between them; any other letter does nothing.
    for (char step : script) {
      switch (step) {
        case 'f': plugin_->failLoad(); break;
        case 'l': plugin_->finishLoad(); break;
        case 's': admobdemo::Instance().showInterstitial(); break;
        case 'c': plugin_->closeAd(); break;
      }
    }
  }

  // The whole line must match, so a line ending in "=1" is not counted for one ending in "=10".
  int loggedCount(const std::string& line) const {
    int n = 0;
    for (const std::string& l : harness_.logLines()) n += l == line ? 1 : 0;
    return n;
  }

  platform::Harness harness_;
  AdPluginRecord record_;
  ScriptedAdPlugin* plugin_ = nullptr;
};

// A script and the state it must leave behind: requests includes the one made before the script
// runs, and ready means an advert is loaded and not yet shown.
struct SeriesCase {
  const char* name;
  const char* script;
  int requests;
  bool enough;
  int shows;
  bool ready;
};

// With "fffl" the first request and three retries make 4, and the close in "sc" adds a fifth. In
// the used-up case the series takes 5, the first "s" asks once more, "l" loads, the second "s"
// shows it and "c" opens a new series: 7 in all. Adjacent string literals join into one script.
const SeriesCase kSeries[] = {
    {"start-up makes one request", "", 1, false, 0, false},
    {"every load fails: five requests, then none", "ffffffffff", 5, true, 0, false},
    {"three failures, then a load", "fffl", 4, false, 0, true},
    {"a close starts a new series of one", "fffl" "sc", 5, false, 1, false},
    {"the new series is bounded again", "fffl" "sc" "ffffffff", 4 + 5, true, 1, false},
    {"show with nothing ready asks once outside the series", "s", 2, false, 0, false},
    {"that extra request leaves the series count alone", "s" "ffffffffff", 5 + 1, true, 0, false},
    {"a used-up series comes back only through a shown advert", "fffff" "s" "l" "s" "c", 5 + 1 + 1, false, 1, false},
    {"show with an advert ready shows it and asks for nothing", "l" "s", 1, false, 1, false},
};

TEST_F(AdmobdemoTest, LoadRequestSeries) {
  for (const SeriesCase& c : kSeries) {
    SCOPED_TRACE(c.name);
    // All cases share one fixture and one controller, so the counts of the case before must be
    // cleared.
    record_ = AdPluginRecord{};
    admobdemo& ads = admobdemo::Instance();
    // No frame is stepped in this test, so the controller's own start does not add a request. Some
    // cases follow one that ended with the series used up, so the count must go back first.
    ads.resetInterstitialReqCount();
    ads.loadInterstitial();  // as the behaviour's start does

    play(c.script);

    EXPECT_EQ(record_.loadRequests, c.requests);
    EXPECT_EQ(ads.isInterstitialAdEnough, c.enough);
    EXPECT_EQ(record_.shows, c.shows);
    EXPECT_EQ(record_.ready, c.ready);
  }
}

TEST_F(AdmobdemoTest, StartingMakesTheFirstRequestAndEachRequestIsLogged) {
  started();
  EXPECT_EQ(record_.loadRequests, 1);

  // More failures than the limit: the first four each bring a new request, the fifth ends the
  // series and the last three find nothing pending.
  play("ffffffff");

  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(loggedCount("loadInterstitial, reqCountInterstitialAd=" + std::to_string(n)), 1) << n;
  }
  EXPECT_FALSE(harness_.logged("reqCountInterstitialAd=6"));
  // Five and not eight, as a failure with no request pending must not reach the log.
  EXPECT_EQ(loggedCount("onAdFailedToLoad   No fill"), 5);
}

TEST_F(AdmobdemoTest, ClosingAnAdvertHandsTheWinBackToTheGame) {
  started();
  play("l");
  // The status of a won game that waits for the advert; the close must move it on.
  Game::Instance().mGameStatus = Game::GS_Over_Showing_Ad;

  play("sc");

  EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over_Ad_Closed);
  // One request from the start and one from the new series that the close begins.
  EXPECT_EQ(record_.loadRequests, 2);
  // A logged event is its name, three spaces and its message, which is empty here.
  EXPECT_TRUE(harness_.logged("onAdClosed   "));
}

TEST_F(AdmobdemoTest, OtherEventsAreOnlyLogged) {
  admobdemo& ads = started();
  Game::Instance().mGameStatus = Game::GS_Over_Showing_Ad;

  // The last name differs from the real close event only in its case, and must not count as a
  // close.
  for (const char* event : {"onAdLoaded", "onAdOpened", "onAdLeftApplication", "onadclosed"}) {
    plugin_->send(event);
    EXPECT_TRUE(harness_.logged(std::string(event) + "   ")) << event;
  }

  EXPECT_EQ(record_.loadRequests, 1);
  EXPECT_FALSE(ads.isInterstitialAdEnough);
  EXPECT_EQ(Game::Instance().mGameStatus, Game::GS_Over_Showing_Ad);
}

TEST_F(AdmobdemoTest, ConnectsThePluginOnceWithTheSettings) {
  admobdemo& ads = started();
  // A second scene must neither replace the controller nor connect the plug-in again.
  harness_.loadScene("level");

  EXPECT_EQ(&admobdemo::Instance(), &ads);
  EXPECT_EQ(record_.initializations, 1);
  EXPECT_EQ(record_.subscriptions, 1);
  EXPECT_EQ(record_.loadRequests, 1);
  EXPECT_EQ(ads.ad, plugin_);
  EXPECT_EQ(record_.appId, ad_settings::kAppId);
  EXPECT_EQ(record_.bannerId, ad_settings::kBannerId);
  EXPECT_EQ(record_.interstitialId, ad_settings::kInterstitialId);
  EXPECT_EQ(ads.appID, ad_settings::kAppId);
  EXPECT_TRUE(record_.designedForFamilies);
  // Checks the order of calls: the families flag has to be set before the first load request.
  EXPECT_FALSE(record_.requestedBeforeFamiliesFlag);
  EXPECT_TRUE(ads.object().keptAcrossScenes());
  EXPECT_TRUE(harness_.logged(std::string("initAdmob, appID=") + ad_settings::kAppId));
}

TEST_F(AdmobdemoTest, AControllerPlacedInASceneIsRemoved) {
  // The scene brings its own controller, which has to give way to the one Instance returns.
  platform::registerScene("placed", [] { platform::createObject("PlacedAds").add<admobdemo>(); });
  harness_.loadScene("placed");

  admobdemo& ads = admobdemo::Instance();
  harness_.step();

  EXPECT_EQ(platform::findObject("PlacedAds"), nullptr);
  // An assertion that stops the test, because front() on an empty result is undefined.
  ASSERT_EQ(platform::findAll<admobdemo>().size(), 1u);
  EXPECT_EQ(platform::findAll<admobdemo>().front(), &ads);
  EXPECT_EQ(record_.loadRequests, 1);  // only the live controller started a series
}

}  // namespace

/*
 * Keeps an interstitial advert requested from the shared plug-in and passes the plug-in's events
 * on to the game. A failed load is asked for again until MAX_REQ_COUNT requests are spent; closing
 * an advert renews that allowance, requests the next one and resumes the game.
 */
#include "ads/admobdemo.h"

#include "ads/ad_settings.h"
#include "game/game.h"
#include "platform/core/log.h"
#include "platform/persistent_behaviour.h"

// _instance is set before initAdmob(), since the event handler subscribed there calls Instance()
// and would otherwise create a second object.
admobdemo& admobdemo::Instance() {
  if (_instance) return *_instance;
  _instance = &platform::createPersistentBehaviour<admobdemo>("admobdemo");
  platform::log("admobdemo start");
  _instance->initAdmob();
  return *_instance;
}

// A duplicate being destroyed leaves the connected instance in place.
void admobdemo::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

void admobdemo::initAdmob() {
  bannerID = ad_settings::kBannerId;
  appID = ad_settings::kAppId;
  interstitialID = ad_settings::kInterstitialId;
  ad = &AdPlugin::Instance();
  ad->subscribeInterstitialEvents(
      [](const std::string& eventName, const std::string& msg) { Instance().onInterstitialEvent(eventName, msg); });
  ad->initialize(appID);
  ad->initializeUnits(bannerID, interstitialID);
  ad->setDesignedForFamilies(true);
  platform::log("initAdmob, appID=" + appID);
}

void admobdemo::start() {
  if (!ad) return;  // one placed in a scene, not connected by Instance(): it is being removed
  resetInterstitialReqCount();
  loadInterstitial();
}

// The count rises before the request, so a failure reported during the call already sees it. With
// a limit of 3, the fourth call requests nothing and sets the flag that stops later ones.
void admobdemo::loadInterstitial() {
  if (isInterstitialAdEnough) return;
  if (reqCountInterstitialAd < MAX_REQ_COUNT) {
    ++reqCountInterstitialAd;
    ad->loadInterstitial();
    platform::log("loadInterstitial, reqCountInterstitialAd=" + std::to_string(reqCountInterstitialAd));
  } else {
    isInterstitialAdEnough = true;
  }
}

void admobdemo::resetInterstitialReqCount() {
  isInterstitialAdEnough = false;
  reqCountInterstitialAd = 0;
}

// When no advert is ready this call shows none, and its request is not counted against the limit.
void admobdemo::showInterstitial() {
  if (ad->isInterstitialReady()) {
    ad->showInterstitial();
  } else {
    ad->loadInterstitial();
  }
}

void admobdemo::onInterstitialEvent(const std::string& eventName, const std::string& msg) {
  platform::log(eventName + "   " + msg);
  if (eventName == "onAdFailedToLoad") {
    Instance().loadInterstitial();
  } else if (eventName == "onAdClosed") {
    // The reset comes first because loadInterstitial() returns at once while the flag is set.
    Instance().resetInterstitialReqCount();
    Instance().loadInterstitial();
    Game::Instance().ResumeGameFromInterstitialAd();
  }
}

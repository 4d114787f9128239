#include "ads/house_interstitial.h"

#include "ads/house_ad_card.h"
#include "ads/house_ad_host.h"

void HouseInterstitial::subscribeInterstitialEvents(EventHandler handler) { handler_ = std::move(handler); }

// House adverts need no service, no unit set-up and no audience flag: they are our own.
void HouseInterstitial::initialize(const std::string&) {}
void HouseInterstitial::initializeUnits(const std::string&, const std::string&) {}
void HouseInterstitial::setDesignedForFamilies(bool) {}

void HouseInterstitial::loadInterstitial() {
  HouseAdHost::Instance().post([this] {
    if (showing_) return;  // the advert on screen is not replaced under the player
    ready_ = HouseAdCard::artAvailable();
    send(ready_ ? "onAdLoaded" : "onAdFailedToLoad", ready_ ? "house advert" : "house advert art is missing");
  });
}

bool HouseInterstitial::isInterstitialReady() const { return ready_ && !showing_; }

void HouseInterstitial::showInterstitial() {
  if (!isInterstitialReady()) return;
  ready_ = false;
  showing_ = true;
  HouseAdCard::show([this] { onCardClosed(); });
  HouseAdHost::Instance().post([this] { send("onAdOpened", "house advert"); });
}

void HouseInterstitial::onCardClosed() {
  showing_ = false;
  send("onAdClosed", "house advert");
}

void HouseInterstitial::send(const std::string& eventName, const std::string& msg) {
  if (handler_) handler_(eventName, msg);
}

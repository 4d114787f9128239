// A test double of the advertising plug-in: it records what is asked of it, and the test plays
// the network, answering each pending load request with a failure or a loaded advert, and
// closing a shown advert.
#pragma once

#include <string>
#include <utility>

#include "ads/ad_plugin.h"

struct AdPluginRecord {
  int subscriptions = 0;
  int initializations = 0;
  std::string appId, bannerId, interstitialId;
  bool designedForFamilies = false;
  bool requestedBeforeFamiliesFlag = false;
  int loadRequests = 0;
  int pendingRequests = 0;
  bool ready = false;
  int shows = 0;
};

class ScriptedAdPlugin : public AdPlugin {
 public:
  explicit ScriptedAdPlugin(AdPluginRecord& record) : r_(record) {}

  void subscribeInterstitialEvents(EventHandler handler) override {
    ++r_.subscriptions;
    handler_ = std::move(handler);
  }
  void initialize(const std::string& appId) override {
    ++r_.initializations;
    r_.appId = appId;
  }
  void initializeUnits(const std::string& bannerId, const std::string& interstitialId) override {
    r_.bannerId = bannerId;
    r_.interstitialId = interstitialId;
  }
  void setDesignedForFamilies(bool designed) override { r_.designedForFamilies = designed; }
  void loadInterstitial() override {
    ++r_.loadRequests;
    ++r_.pendingRequests;
    if (!r_.designedForFamilies) r_.requestedBeforeFamiliesFlag = true;
  }
  bool isInterstitialReady() const override { return r_.ready; }
  void showInterstitial() override {
    ++r_.shows;
    r_.ready = false;
  }

  // The network answers the oldest pending request; nothing happens when none is pending.
  void failLoad() {
    if (!takePending()) return;
    handler_("onAdFailedToLoad", "No fill");
  }
  void finishLoad() {
    if (!takePending()) return;
    r_.ready = true;
    handler_("onAdLoaded", "");
  }
  void closeAd() { handler_("onAdClosed", ""); }
  void send(const std::string& eventName) { handler_(eventName, ""); }

 private:
  bool takePending() {
    if (r_.pendingRequests == 0) return false;
    --r_.pendingRequests;
    return true;
  }

  AdPluginRecord& r_;
  EventHandler handler_;
};

// The interstitial advert controller: connects the advertising plug-in once per run, keeps one
// interstitial loaded with at most MAX_REQ_COUNT load requests per series, shows it on request
// and hands the game back when the player closes it.
#pragma once

#include <string>

#include "ads/ad_plugin.h"
#include "platform/scene.h"

class admobdemo : public platform::Behaviour {
 public:
  // The live controller; the first call removes any admobdemo already placed in a scene,
  // creates it on a kept object "admobdemo" and connects the plug-in.
  static admobdemo& Instance();

  AdPlugin* ad = nullptr;  // the connected advertising plug-in
  std::string appID;
  std::string bannerID;
  std::string interstitialID;
  // The current series of load requests is used up; no more requests until a new series.
  bool isInterstitialAdEnough = false;

  // Starts the first series of requests.
  void start() override;
  void onDestroy() override;

  // One load request, unless the series is used up.
  void loadInterstitial();
  void resetInterstitialReqCount();
  // Shows a ready advert; without one, asks for a load outside the series and shows nothing.
  void showInterstitial();
  void onInterstitialEvent(const std::string& eventName, const std::string& msg);

 private:
  void initAdmob();

  static constexpr int MAX_REQ_COUNT = 5;
  int reqCountInterstitialAd = 0;  // load requests made in the current series
  static inline admobdemo* _instance = nullptr;
};

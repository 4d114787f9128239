// The advertising plug-in as the game sees it: the few operations asked of an advertising
// network's interstitial adverts. Load outcomes and closes arrive later as named events
// ("onAdLoaded", "onAdFailedToLoad", "onAdClosed", ...).
#pragma once

#include <functional>
#include <memory>
#include <string>

class AdPlugin {
 public:
  using EventHandler = std::function<void(const std::string& eventName, const std::string& msg)>;

  virtual ~AdPlugin() = default;

  // The shared plug-in, created on first use: the house interstitial unless one was installed.
  static AdPlugin& Instance();
  // Replaces the shared plug-in (another network, or a test double); nullptr restores the house one.
  static void install(std::unique_ptr<AdPlugin> plugin);

  // The handler gets every interstitial event, and only those.
  virtual void subscribeInterstitialEvents(EventHandler handler) = 0;
  virtual void initialize(const std::string& appId) = 0;
  virtual void initializeUnits(const std::string& bannerId, const std::string& interstitialId) = 0;
  virtual void setDesignedForFamilies(bool designed) = 0;
  // Asynchronous: the outcome comes back as an event.
  virtual void loadInterstitial() = 0;
  virtual bool isInterstitialReady() const = 0;
  // Covers the game; "onAdClosed" follows when the player closes it.
  virtual void showInterstitial() = 0;
};

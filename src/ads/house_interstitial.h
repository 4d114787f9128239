// The desktop's advertising plug-in: house adverts for our sibling games, drawn from the shipped
// "ads" art. A load succeeds when the art is there; showing covers the game with a full-screen
// card until the player closes it. Events reach the handler on a later frame of the frame loop,
// as a network's would arrive later, so the game is only ever touched from the frame loop.
#pragma once

#include <string>

#include "ads/ad_plugin.h"

class HouseInterstitial : public AdPlugin {
 public:
  void subscribeInterstitialEvents(EventHandler handler) override;
  void initialize(const std::string& appId) override;
  void initializeUnits(const std::string& bannerId, const std::string& interstitialId) override;
  void setDesignedForFamilies(bool designed) override;
  void loadInterstitial() override;
  bool isInterstitialReady() const override;
  void showInterstitial() override;

 private:
  void send(const std::string& eventName, const std::string& msg);
  void onCardClosed();

  EventHandler handler_;
  bool ready_ = false;
  bool showing_ = false;
};

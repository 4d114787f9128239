#include "ads/ad_plugin.h"

#include "ads/house_interstitial.h"

namespace {

std::unique_ptr<AdPlugin>& shared() {
  static std::unique_ptr<AdPlugin> plugin;
  return plugin;
}

}  // namespace

AdPlugin& AdPlugin::Instance() {
  if (!shared()) shared() = std::make_unique<HouseInterstitial>();
  return *shared();
}

void AdPlugin::install(std::unique_ptr<AdPlugin> plugin) { shared() = std::move(plugin); }

#include "ads/ad_plugin.h"

#include "ads/house_interstitial.h"
#include "platform/core/run_objects.h"

namespace {

// The plug-in of this run; it ends with the run.
struct InstalledPlugin {
  std::unique_ptr<AdPlugin> plugin;
};

std::unique_ptr<AdPlugin>& shared() {
  InstalledPlugin* installed = platform::findRunObject<InstalledPlugin>();
  if (!installed) installed = &platform::keepForRun(std::make_unique<InstalledPlugin>());
  return installed->plugin;
}

}  // namespace

AdPlugin& AdPlugin::Instance() {
  if (!shared()) shared() = std::make_unique<HouseInterstitial>();
  return *shared();
}

// Taking the plug-in away after the run has ended leaves nothing behind for the next run.
void AdPlugin::install(std::unique_ptr<AdPlugin> plugin) {
  if (!plugin && !platform::findRunObject<InstalledPlugin>()) return;
  shared() = std::move(plugin);
}

/*
 * Queues closures and runs them in posting order on update, through a single instance that is
 * created on demand and forgotten when destroyed.
 */
#include "ads/house_ad_host.h"

#include "platform/engine.h"

HouseAdHost& HouseAdHost::Instance() {
  if (_instance) return *_instance;
  platform::SceneObject& holder = platform::createObject("HouseInterstitial");
  _instance = &holder.add<HouseAdHost>();
  holder.keepAcrossScenes();
  return *_instance;
}

void HouseAdHost::post(std::function<void()> action) {
  pending_.push_back(std::move(action));
  platform::requestFrame();
}

void HouseAdHost::update() {
  // Actions posted while these run wait for the next frame.
  std::vector<std::function<void()>> due;
  // Without the swap, a posting action could reallocate the vector being looped over.
  due.swap(pending_);
  for (auto& action : due) action();
}

void HouseAdHost::onDestroy() {
  if (_instance == this) _instance = nullptr;
}

// A kept object that runs the house adverts' deferred work on a later frame, the way a network's
// answers arrive after the request that caused them.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene.h"

class HouseAdHost : public platform::Behaviour {
 public:
  // The live host, on a kept object "HouseInterstitial" created on first use.
  static HouseAdHost& Instance();

  // Runs `action` in the host's next update (this frame's, when the host has not run yet).
  void post(std::function<void()> action);

  void update() override;
  void onDestroy() override;

 private:
  std::vector<std::function<void()>> pending_;
  static inline HouseAdHost* _instance = nullptr;
};

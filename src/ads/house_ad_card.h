// The house advert on screen: a full-window card promoting Orrinfell, Sablewick and Cardelune,
// above everything else and kept over scene changes, that closes with its close button or the
// back key. A cover opens its game's store page. The card is laid out for the window's shape
// and again whenever it changes.
#pragma once

#include <array>
#include <functional>

#include "platform/scene.h"

class HouseAdCard : public platform::Behaviour {
 public:
  // Names of the card's canvas and of its close button.
  static inline const char* const kObjectName = "HouseAd";
  static inline const char* const kCloseButtonName = "HouseAdClose";

  // Whether the covers and frame of the "ads" sheet are loaded.
  static bool artAvailable();
  // Builds the card in the current scene; `onClosed` runs once, when the player closes it.
  static HouseAdCard& show(std::function<void()> onClosed);

  void update() override;
  void close();

 private:
  void layOut();

  std::function<void()> onClosed_;
  platform::SceneObject* card_ = nullptr;
  platform::SceneObject* heading_ = nullptr;
  platform::SceneObject* closeButton_ = nullptr;
  std::array<platform::SceneObject*, 3> frames_{};
  std::array<platform::SceneObject*, 3> covers_{};
};

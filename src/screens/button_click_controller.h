// A sprite button in the world: dims while pressed and calls onClicked when the press ends on
// it. Presses that land on a UI widget belong to the UI and are ignored.
#pragma once

#include <functional>

#include "platform/scene.h"

class ButtonClickController : public platform::Behaviour {
 public:
  std::function<void()> onClicked;

  void onPointerDown(const platform::PointerEvent& e) override;
  void onPointerUp(const platform::PointerEvent& e) override;

 private:
  static constexpr float kPressedAlpha = 100.0f / 255.0f;

  void setAlpha(float a);
  bool covers(platform::Vec3 world) const;
};

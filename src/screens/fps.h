// A frame-rate display: "FPS:" and the rate over the last interval of at least f_UpdateInterval
// seconds of real time, with two decimals. Hidden until Show() turns it on.
#pragma once

#include <string>

#include "platform/scene.h"
#include "platform/ui.h"

class FPS : public platform::Behaviour {
 public:
  float f_Fps = 0;  // the last measured rate
  float f_UpdateInterval = 0.5f;
  bool need_update = false;  // the display is on and measuring (off at start)

  // Toggles the display on and off.
  void Show();
  void reset();

  void awake() override;
  void update() override;

  // "FPS:" and the rate with two decimals.
  static std::string formatRate(float fps);

 private:
  double f_LastInterval = 0;  // real time of the last measurement
  int i_Frames = 0;           // frames counted since then
  platform::UiText* fps_text = nullptr;
};

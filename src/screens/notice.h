// A short message at the bottom of the window ("Link copied") that goes away by itself after a
// moment, on whatever screen is up by then. A second message replaces the first. The pill holds
// one line; a longer message gets a wider pill as tall as its lines.
#pragma once

#include <string>

#include "platform/routine.h"
#include "platform/scene.h"

class Notice : public platform::Behaviour {
 public:
  static constexpr float kShowSeconds = 2.0f;

  static void show(const std::string& text, float seconds = kShowSeconds);
  // Takes the notice off the screen at once (a screenshot leaves it out).
  static void hide();

 private:
  platform::Routine hideLater(float seconds);
};

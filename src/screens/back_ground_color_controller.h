// Makes its UI rectangle cover the whole window (a colour layer behind or over a screen).
#pragma once

#include "platform/scene.h"

class BackGroundColorController : public platform::Behaviour {
 public:
  void start() override;
};

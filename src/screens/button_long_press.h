// A long-press detector for a UI button on the same object: a press held for holdTime fires
// onLongPress and its release onLongPressCanceled; a shorter press fires onNormalClicked.
#pragma once

#include "platform/routine.h"
#include "platform/scene.h"
#include "platform/signal.h"

class ButtonLongPress : public platform::Behaviour {
 public:
  float holdTime = 0.5f;
  bool Hold = false;       // a long press has fired and its release is still to come
  bool mouseExit = false;  // the pointer left the button during this press: no click on release
  platform::Signal<> onLongPress;
  platform::Signal<> onLongPressCanceled;
  platform::Signal<> onNormalClicked;

  void awake() override;

 private:
  void pointerDown();
  void pointerUp();
  void pointerExit();
  platform::Routine longPressLater();
};

/*
 * Tells long presses from clicks by racing a timer routine against the pointer's release or exit,
 * both of which stop it.
 */
#include "screens/button_long_press.h"

#include "platform/ui.h"

namespace {
const char* const kLongPressRoutine = "longPressLater";
}

void ButtonLongPress::awake() {
  auto* button = object().get<platform::UiButton>();
  if (!button) return;
  button->onPointerDown.add([this] { pointerDown(); });
  button->onPointerUp.add([this] { pointerUp(); });
  button->onPointerExit.add([this] { pointerExit(); });
}

void ButtonLongPress::pointerDown() {
  mouseExit = false;
  // Stopping first leaves one timer at most, counting from the latest press.
  stopRoutine(kLongPressRoutine);
  startRoutine(kLongPressRoutine, longPressLater());
}

platform::Routine ButtonLongPress::longPressLater() {
  co_await platform::wait(holdTime);
  Hold = true;
  onLongPress.emit();
}

// A press that left the button before its release is neither a click nor a long press.
void ButtonLongPress::pointerUp() {
  stopRoutine(kLongPressRoutine);
  // Hold is tested before mouseExit, so a fired long press still gets its cancel signal after the
  // pointer has left.
  if (Hold) {
    Hold = false;
    onLongPressCanceled.emit();
  } else if (!mouseExit) {
    onNormalClicked.emit();
  }
}

void ButtonLongPress::pointerExit() {
  stopRoutine(kLongPressRoutine);
  mouseExit = true;
}

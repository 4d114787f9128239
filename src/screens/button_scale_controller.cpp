/*
 * Polls the button's own animator each frame and hands the turn to the next button once the clip
 * ends.
 */
#include "screens/button_scale_controller.h"

#include "platform/ui.h"

void ButtonScaleController::playNextButtonAnimation() {
  if (auto* own = object().get<platform::Animator>()) own->setEnabled(false);
  if (!next) return;
  if (auto* following = next->get<platform::Animator>()) following->setEnabled(true);
}

void ButtonScaleController::update() {
  auto* own = object().get<platform::Animator>();
  // An animator still waiting for its turn is disabled and must not pass it on.
  if (own && own->enabled() && !own->playing()) playNextButtonAnimation();
}

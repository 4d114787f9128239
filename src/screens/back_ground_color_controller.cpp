#include "screens/back_ground_color_controller.h"

#include "platform/ui.h"

// The UI canvas is the camera's view: covering it is stretching over the root canvas.
void BackGroundColorController::start() {
  if (auto* rect = object().get<platform::UiRect>()) rect->stretch(0);
}

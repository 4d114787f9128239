// Where the system's preference for dark colours comes from: the browser's page, or the desktop
// portal on the session's D-Bus.
#include <string>

#include "platform/core/log.h"
#include "platform/core/system_appearance.h"
#include "platform/engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#include <optional>

#include "detail/desktop_follow.h"
#include "detail/settings_portal.h"
#include "platform/core/desktop_setting.h"
#endif

namespace platform {

#ifdef __EMSCRIPTEN__

void readSystemAppearance() {
  EM_ASM({
    if (Module.velmoraFollowColourScheme) Module.velmoraFollowColourScheme();
  });
}

#else

// The portal answers "(<<uint32 1>>,)": 1 prefers dark, 2 prefers light, 0 says nothing.
void readSystemAppearance() {
  const std::string answer =
      readPortalSetting("org.freedesktop.appearance", "color-scheme", std::chrono::milliseconds(1000));
  if (!answer.empty()) notePortalAnswered();
  const std::optional<bool> dark = prefersDarkIn(answer);
  if (!dark) {
    log("the desktop does not say whether it prefers dark colours; the light look follows it");
    return;
  }
  log(*dark ? "the desktop prefers dark colours" : "the desktop does not ask for dark colours");
  reportSystemPrefersDark(*dark);
}

#endif

}  // namespace platform

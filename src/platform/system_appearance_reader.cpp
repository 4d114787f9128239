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

#include "detail/settings_portal.h"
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
  const size_t at = answer.find("uint32 ");
  if (at == std::string::npos || at + 7 >= answer.size()) {
    log("the desktop does not say whether it prefers dark colours; the light look follows it");
    return;
  }
  const char scheme = answer[at + 7];
  log(std::string("the desktop prefers ") + (scheme == '1' ? "dark" : scheme == '2' ? "light" : "no") + " colours");
  reportSystemPrefersDark(scheme == '1');
}

#endif

}  // namespace platform

// The system's wish for reduced motion: the browser's prefers-reduced-motion, or on the desktop
// the animation switch of the freedesktop settings portal (org.gnome.desktop.interface
// enable-animations), asked once a run of `gdbus` when a session bus is there: named by its full
// path, a fixed argument list and no shell, its answer capped in size and waited for at most
// kPortalWait, after which it is killed. No answer, or no gdbus, counts as full motion.
#include "platform/engine.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <chrono>
#include <string>

#include "detail/desktop_follow.h"
#include "detail/settings_portal.h"
#include "platform/core/desktop_setting.h"
#endif

#include "platform/core/log.h"

#include "engine_state.h"

namespace platform {
namespace {

#ifdef __EMSCRIPTEN__
bool askSystem() {
  return EM_ASM_INT({
           return typeof matchMedia === 'function' && matchMedia('(prefers-reduced-motion: reduce)').matches ? 1 : 0;
         }) != 0;
}
#else
constexpr auto kPortalWait = std::chrono::milliseconds(1500);

bool askSystem() {
  const std::string answer = readPortalSetting("org.gnome.desktop.interface", "enable-animations", kPortalWait);
  if (!answer.empty()) notePortalAnswered();
  const bool off = animationsOffIn(answer).value_or(false);
  log(answer.empty() ? "no answer from the settings portal on the desktop's animations; full motion"
                     : std::string("the desktop's animations are ") + (off ? "off: reduced motion" : "on"));
  return off;
}
#endif

}  // namespace

bool systemPrefersReducedMotion() {
  EngineState* engine = currentEngine();
  if (!engine) return false;
  if (!engine->systemReducedMotion) engine->systemReducedMotion = askSystem();
  return *engine->systemReducedMotion;
}

void setSystemPrefersReducedMotion(bool reduced) {
  if (EngineState* engine = currentEngine()) engine->systemReducedMotion = reduced;
}

}  // namespace platform

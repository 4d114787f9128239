#include "platform/core/system_appearance.h"

#include <memory>

#include "platform/core/context_parts.h"
#include "platform/core/run_objects.h"

namespace platform {
namespace {

// Kept for the context: the system's preference outlives a run (the page reports it once).
struct SystemAppearance {
  bool dark = false;
};
// Kept for the run, as the game state that listens is.
struct AppearanceListener {
  std::function<void()> call;
};

SystemAppearance* appearance() {
  if (SystemAppearance* kept = findContextObject<SystemAppearance>()) return kept;
  if (!currentContextParts()) return nullptr;
  return &keepForContext(std::make_unique<SystemAppearance>());
}

}  // namespace

bool systemPrefersDark() {
  const SystemAppearance* a = findContextObject<SystemAppearance>();
  return a && a->dark;
}

void reportSystemPrefersDark(bool dark) {
  SystemAppearance* a = appearance();
  if (!a || a->dark == dark) return;
  a->dark = dark;
  if (const AppearanceListener* l = findRunObject<AppearanceListener>(); l && l->call) l->call();
}

void onSystemAppearanceChange(std::function<void()> listener) {
  if (!currentContextParts()) return;
  if (AppearanceListener* l = findRunObject<AppearanceListener>()) {
    l->call = std::move(listener);
    return;
  }
  keepForRun(std::make_unique<AppearanceListener>(AppearanceListener{std::move(listener)}));
}

}  // namespace platform

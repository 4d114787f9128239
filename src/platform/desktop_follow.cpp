// Following the desktop's look and animations while the player asks the game to follow them: a
// watch of the settings portal runs only then, and only where the portal answered at the start.
#include "desktop_follow.h"

#include <SDL.h>

#include "platform/core/log.h"
#include "platform/core/system_appearance.h"
#include "platform/engine.h"

#include "engine_state.h"
#include "frame_pass.h"

namespace platform {

namespace {

void wakeForHeard() {
  SDL_Event heard{};
  heard.type = kDesktopSettingHeard;
  SDL_PushEvent(&heard);
  wakeFrameLoop();
}

}  // namespace

void hearDesktopSetting(DesktopFollow& follow, DesktopSetting setting) {
  {
    const std::lock_guard held(follow.lock);
    follow.heard.push_back(setting);
  }
  wakeForHeard();
}

void hearPortalListening(DesktopFollow& follow) {
  {
    const std::lock_guard held(follow.lock);
    follow.listening = true;
  }
  wakeForHeard();
}

void applyHeardDesktopSettings() {
  EngineState& s = engineState();
  DesktopFollow& follow = s.desktopFollow;
  std::vector<DesktopSetting> heard;
  bool listening = false;
  {
    const std::lock_guard held(follow.lock);
    heard.swap(follow.heard);
    listening = follow.listening;
  }
  if (listening && !follow.listeningLogged) log("the desktop's settings portal is listened to");
  follow.listeningLogged = follow.listeningLogged || listening;
  for (const DesktopSetting& setting : heard) {
    if (setting.name == DesktopSetting::Name::PrefersDark) {
      log(std::string("the desktop now prefers ") + (setting.on ? "dark" : "light") + " colours");
      reportSystemPrefersDark(setting.on);
      continue;
    }
    log(std::string("the desktop's animations are now ") + (setting.on ? "off" : "on"));
    s.systemReducedMotion = setting.on;
    if (follow.motionListener) follow.motionListener();
  }
  requestFrame();
}

void onSystemMotionChange(std::function<void()> listener) {
  if (EngineState* s = currentEngine()) s->desktopFollow.motionListener = std::move(listener);
}

void notePortalAnswered() {
  if (EngineState* s = currentEngine()) s->desktopFollow.portalAnswered = true;
}

#ifdef __EMSCRIPTEN__
void followDesktopSettings(bool) {}  // the page reports each change itself
#else
namespace {

// A watch started again may have missed changes while none ran: the settings are read anew.
void readAgain(EngineState& s) {
  readSystemAppearance();
  if (!s.systemReducedMotion) return;
  s.systemReducedMotion.reset();
  if (s.desktopFollow.motionListener) s.desktopFollow.motionListener();
}

}  // namespace

void followDesktopSettings(bool on) {
  EngineState* s = currentEngine();
  if (!s) return;
  DesktopFollow& follow = s->desktopFollow;
  if (!on) {
    if (follow.watch) log("no longer following the desktop's look and animations");
    follow.watch.reset();  // its thread has ended: nothing else touches what it handed on
    follow.listening = follow.listeningLogged = false;
    return;
  }
  if (follow.watch || !follow.portalAnswered) return;
  follow.watch = std::make_unique<SettingsPortalWatch>(
      [&follow](DesktopSetting setting) { hearDesktopSetting(follow, setting); },
      [&follow] { hearPortalListening(follow); });
  if (!follow.watch->watching()) {
    follow.watch.reset();
    log("the desktop's later changes of its look cannot be followed: gdbus did not start");
    return;
  }
  log("following the desktop's look and animations");
  if (follow.watchedBefore) readAgain(*s);
  follow.watchedBefore = true;
}
#endif

}  // namespace platform

// The engine's side of following the desktop's look and animations while the game runs: what
// the portal's watch heard (on its own thread) waits here for the frame loop, which a
// kDesktopSettingHeard event wakes, and which alone applies it.
#pragma once

#include "engine_events.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/desktop_setting.h"
#ifndef __EMSCRIPTEN__
#include "settings_portal_watch.h"
#endif

namespace platform {

struct DesktopFollow {
  std::mutex lock;
  std::vector<DesktopSetting> heard;  // under `lock`
  bool listening = false;             // under `lock`: the watch has found the portal
  bool listeningLogged = false;
  std::function<void()> motionListener;
  bool portalAnswered = false;  // the settings portal answered a read this run
  bool watchedBefore = false;   // a watch ran earlier this run, so its settings may be stale
#ifndef __EMSCRIPTEN__
  std::unique_ptr<SettingsPortalWatch> watch;  // declared last: it ends before what it hands to
#endif
};

// From any thread: keeps the setting (or the news that the watch listens) for the frame loop and
// wakes it.
void hearDesktopSetting(DesktopFollow& follow, DesktopSetting setting);
void hearPortalListening(DesktopFollow& follow);
// The settings portal answered a read: its later changes can be followed.
void notePortalAnswered();
// On kDesktopSettingHeard: each setting heard, to the system's look or motion and its listener.
void applyHeardDesktopSettings();

}  // namespace platform

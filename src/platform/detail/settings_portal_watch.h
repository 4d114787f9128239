// Later changes of the desktop's settings while the game runs: a `gdbus monitor` of the
// freedesktop settings portal as a child process, and a thread that sleeps in a blocking read of
// its output and hands each SettingChanged of the look or the animations to `heard`, and the
// news that gdbus has found the portal and listens to it to `listening` (both on that thread). Nothing wakes while nothing changes. The child ends with the watch and, through the
// kernel's parent-death signal, with the game however it ends. Desktop build only.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>
#include <thread>

#include "platform/core/desktop_setting.h"

namespace platform {

class SettingsPortalWatch {
 public:
  SettingsPortalWatch(std::function<void(DesktopSetting)> heard, std::function<void()> listening);
  ~SettingsPortalWatch();
  SettingsPortalWatch(const SettingsPortalWatch&) = delete;
  SettingsPortalWatch& operator=(const SettingsPortalWatch&) = delete;

  // Whether gdbus could be started.
  bool watching() const { return child_ > 0; }

 private:
  void read(int in);

  void take(std::string_view line);

  std::function<void(DesktopSetting)> heard_;
  std::function<void()> listening_;
  pid_t child_ = -1;
  std::thread reader_;
};

}  // namespace platform

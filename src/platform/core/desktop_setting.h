// The two settings of the desktop the game follows, as the freedesktop settings portal names
// them: org.freedesktop.appearance color-scheme (1 prefers dark, 2 prefers light, 0 says nothing)
// and org.gnome.desktop.interface enable-animations. Read from what `gdbus` prints: the answer of
// Settings.Read ("(<<uint32 1>>,)") and the lines of `gdbus monitor` for the portal's
// SettingChanged signal. SDL-free.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

struct DesktopSetting {
  enum class Name { PrefersDark, AnimationsOff };
  Name name;
  bool on;
  bool operator==(const DesktopSetting&) const = default;
};

// Whether a color-scheme value prefers dark colours; nothing when `value` holds no scheme.
std::optional<bool> prefersDarkIn(std::string_view value);
// Whether an enable-animations value switches the animations off; nothing when it holds no
// boolean.
std::optional<bool> animationsOffIn(std::string_view value);
// The setting that one line of `gdbus monitor` on the portal changes, when the line is a
// SettingChanged of one of the two with a value that reads.
std::optional<DesktopSetting> desktopSettingChangedIn(std::string_view line);

}  // namespace platform

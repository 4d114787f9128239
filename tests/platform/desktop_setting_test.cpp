// What the game reads of gdbus's text from the desktop's settings portal: the answer of a read at
// the start and the monitor's SettingChanged lines later.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/desktop_setting.h"

namespace {

using platform::DesktopSetting;
using Name = DesktopSetting::Name;

struct Read {
  const char* answer;
  std::optional<bool> dark;
  std::optional<bool> animationsOff;
};

TEST(DesktopSetting, ReadAnswersAsGdbusPrintsThem) {
  const Read reads[] = {
      {"(<<uint32 1>>,)\n", true, std::nullopt},
      {"(<<uint32 2>>,)\n", false, std::nullopt},
      {"(<<uint32 0>>,)\n", false, std::nullopt},
      {"(<(<uint32 1>,)>,)\n", true, std::nullopt},  // a portal that wraps the value once more
      {"(<<false>>,)\n", std::nullopt, true},
      {"(<<true>>,)\n", std::nullopt, false},
      {"", std::nullopt, std::nullopt},
      {"(<<uint32 ", std::nullopt, std::nullopt},  // cut off
      {"(<<uint32 x>>,)", std::nullopt, std::nullopt},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.answer);
    EXPECT_EQ(platform::prefersDarkIn(r.answer), r.dark);
    EXPECT_EQ(platform::animationsOffIn(r.answer), r.animationsOff);
  }
}

struct Line {
  const char* line;
  std::optional<DesktopSetting> setting;
};

TEST(DesktopSetting, MonitorLinesOfTheTwoSettingsOnly) {
  const Line lines[] = {
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.freedesktop.appearance', 'color-scheme', <uint32 1>)",
       DesktopSetting{Name::PrefersDark, true}},
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.freedesktop.appearance', 'color-scheme', <uint32 2>)",
       DesktopSetting{Name::PrefersDark, false}},
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.gnome.desktop.interface', 'enable-animations', <false>)",
       DesktopSetting{Name::AnimationsOff, true}},
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.gnome.desktop.interface', 'enable-animations', <true>)",
       DesktopSetting{Name::AnimationsOff, false}},
      // another key whose value would read as one of ours
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.gnome.desktop.interface', 'gtk-enable-primary-paste', <false>)",
       std::nullopt},
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.freedesktop.appearance', 'contrast', <uint32 1>)",
       std::nullopt},
      // the key named in a value, not as the key
      {"/org/freedesktop/portal/desktop: org.freedesktop.portal.Settings.SettingChanged "
       "('org.example', 'name', <'org.freedesktop.appearance', 'color-scheme', <uint32 1>>)",
       std::nullopt},
      {"Monitoring signals on object /org/freedesktop/portal/desktop owned by org.freedesktop.portal.Desktop",
       std::nullopt},
      {"", std::nullopt},
  };
  for (const Line& l : lines) {
    SCOPED_TRACE(l.line);
    EXPECT_EQ(platform::desktopSettingChangedIn(l.line), l.setting);
  }
}

}  // namespace

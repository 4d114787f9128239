/*
 * Picks setting values out of gdbus text by searching for fixed substrings. A signal line is
 * matched by its name, then by the quoted setting right after it, and the rest goes to the value
 * readers; whatever does not match gives nothing.
 */
#include "platform/core/desktop_setting.h"

namespace platform {
namespace {

// Each piece ends where the next begins, spaces included, so the remainder needs no trimming.
constexpr std::string_view kSignal = "org.freedesktop.portal.Settings.SettingChanged (";
constexpr std::string_view kAppearance = "'org.freedesktop.appearance', 'color-scheme', ";
constexpr std::string_view kAnimations = "'org.gnome.desktop.interface', 'enable-animations', ";

}  // namespace

std::optional<bool> prefersDarkIn(std::string_view value) {
  constexpr std::string_view kType = "uint32 ";
  const std::size_t at = value.find(kType);
  if (at == std::string_view::npos || at + kType.size() >= value.size()) return std::nullopt;
  // In "(<<uint32 1>>,)" the type is found at 3 and its digit at 10; '1' gives true, '0' or '2'
  // false.
  const char scheme = value[at + kType.size()];
  if (scheme < '0' || scheme > '9') return std::nullopt;
  return scheme == '1';
}

std::optional<bool> animationsOffIn(std::string_view value) {
  // The answer is inverted: animations enabled as false means they are off.
  if (value.find("<false>") != std::string_view::npos) return true;
  if (value.find("<true>") != std::string_view::npos) return false;
  return std::nullopt;
}

std::optional<DesktopSetting> desktopSettingChangedIn(std::string_view line) {
  const std::size_t call = line.find(kSignal);
  if (call == std::string_view::npos) return std::nullopt;
  const std::string_view args = line.substr(call + kSignal.size());
  if (args.starts_with(kAppearance)) {
    if (const auto dark = prefersDarkIn(args.substr(kAppearance.size()))) {
      return DesktopSetting{DesktopSetting::Name::PrefersDark, *dark};
    }
  }
  if (args.starts_with(kAnimations)) {
    if (const auto off = animationsOffIn(args.substr(kAnimations.size()))) {
      return DesktopSetting{DesktopSetting::Name::AnimationsOff, *off};
    }
  }
  return std::nullopt;
}

}  // namespace platform

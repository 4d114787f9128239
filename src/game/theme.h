// The game's two looks and the player's choice between them: the light paper or the dark one,
// chosen outright or following what the system prefers (the browser's prefers-color-scheme, the
// desktop's appearance setting). The choice is kept in the settings file by its name.
#pragma once

#include <optional>
#include <string_view>

enum class Theme { Light, Dark };

enum class ThemeChoice { System, Light, Dark };

// The look a choice gives while the system prefers `system`.
constexpr Theme themeFor(ThemeChoice choice, Theme system) {
  switch (choice) {
    case ThemeChoice::Light: return Theme::Light;
    case ThemeChoice::Dark: return Theme::Dark;
    case ThemeChoice::System: break;
  }
  return system;
}

// "system", "light", "dark": the names the settings file keeps.
const char* themeChoiceName(ThemeChoice choice);
std::optional<ThemeChoice> themeChoiceNamed(std::string_view name);

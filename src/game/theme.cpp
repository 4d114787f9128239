/*
 * One table pairs each theme choice with its stored name and both lookups walk it, so a name given
 * out reads back as the same choice.
 */
#include "game/theme.h"

namespace {
constexpr struct {
  ThemeChoice choice;
  const char* name;
} kNames[] = {{ThemeChoice::System, "system"}, {ThemeChoice::Light, "light"}, {ThemeChoice::Dark, "dark"}};
}  // namespace

const char* themeChoiceName(ThemeChoice choice) {
  for (const auto& n : kNames) {
    if (n.choice == choice) return n.name;
  }
  return "system";
}

std::optional<ThemeChoice> themeChoiceNamed(std::string_view name) {
  for (const auto& n : kNames) {
    if (name == n.name) return n.choice;
  }
  return std::nullopt;
}

// The colours of the calendar in the look shown: each order's marks in the hue of its start
// button's board (3 sea, 4 meadow, 5 lavender), deep on the light paper and light on the dark one,
// so a mark keeps at least 3:1 against the day behind it; the days' faces and the number of a day
// still to come.
#pragma once

#include <array>

#include "kit/look.h"
#include "platform/core/geometry.h"

namespace calendar_colours {

namespace detail {
constexpr platform::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
inline constexpr std::array<platform::Color, 3> kDeep{rgb(0x2F, 0x6F, 0x8F), rgb(0x3E, 0x7C, 0x4F),
                                                      rgb(0x5E, 0x4B, 0x8B)};
inline constexpr std::array<platform::Color, 3> kLight{rgb(0x8F, 0xD3, 0xE8), rgb(0xA8, 0xD5, 0xA2),
                                                       rgb(0xC3, 0xB1, 0xE1)};
}  // namespace detail

// The selection ring round the chosen day and order: the settings' focus ring's teal, lighter on
// the dark paper to keep 3:1 there.
inline platform::Color accent() {
  return kit::shownTheme() == Theme::Dark ? detail::rgb(0x4F, 0xB3, 0xA5) : detail::rgb(0x1E, 0x76, 0x6B);
}

// `order` 3 to 5.
inline platform::Color order(int order) {
  const auto& set = kit::shownTheme() == Theme::Dark ? detail::kLight : detail::kDeep;
  return set[static_cast<std::size_t>(order - 3)];
}

inline platform::Color dayFace() { return kit::paletteOf(kit::shownTheme()).paper; }
inline platform::Color buttonFace() { return kit::paletteOf(kit::shownTheme()).button; }
inline platform::Color todayRing() { return kit::paletteOf(kit::shownTheme()).text; }

inline platform::Color closedNumber() {
  platform::Color faint = kit::paletteOf(kit::shownTheme()).textSecondary;
  faint.a = 0.55f;
  return faint;
}

}  // namespace calendar_colours

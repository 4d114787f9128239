// The contrast of two colours as WCAG measures it (the ratio of their relative luminances, 1 to
// 21), the colour as a hex text for the tables the contrast tests print, and whether a drawn
// pixel is a table's colour. Shared by the tests that check what the game draws against the
// colour tables.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/geometry.h"

namespace contrast {

inline double channel(float c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
inline double luminance(platform::Color c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
inline double ratio(platform::Color a, platform::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `fg` at its opacity over the opaque `bg`.
inline platform::Color over(platform::Color fg, platform::Color bg) {
  return {fg.r * fg.a + bg.r * (1 - fg.a), fg.g * fg.a + bg.g * (1 - fg.a), fg.b * fg.a + bg.b * (1 - fg.a), 1};
}

inline std::string hex(platform::Color c) {
  char s[8];
  std::snprintf(s, sizeof s, "#%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
  return s;
}

// Within two steps of 255 per channel: the drawn pixel is the table's colour.
inline bool drawnAs(platform::Color drawn, platform::Color table) {
  return std::abs(drawn.r - table.r) <= 2 / 255.f && std::abs(drawn.g - table.g) <= 2 / 255.f &&
         std::abs(drawn.b - table.b) <= 2 / 255.f;
}

// What a text needs: 3:1 from 24 px, or bold from 18.7 px; 4.5:1 below.
inline double neededForText(float px, bool bold) { return px >= 24 || (bold && px >= 18.7f) ? 3 : 4.5; }

}  // namespace contrast

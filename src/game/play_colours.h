// The colours of the board and of what is drawn on it, as the art in assets/atlas/grid and
// assets/atlas/main paints them and as the play scene draws its numbers: for each colour set the
// board base, the given and free tiles, the empty and the lit cell; the sum badges in each state,
// their digits, the tiles' numbers and the keys' focus ring. Chosen so that every number reads at
// least 4.5:1 on what lies behind it and every mark at least 3:1 (the WCAG ratios).
#pragma once

#include "game/theme.h"
#include "platform/core/geometry.h"
#include "rules/sum_lines.h"

namespace play_colours {

constexpr platform::Color rgb(int r, int g, int b, float a = 1) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

struct SetColours {
  platform::Color base;
  platform::Color given;       // the given tile's face
  platform::Color free;        // the free tile's face behind its number (the light end of its shade)
  platform::Color emptyLine;   // the empty cell's inner outline, over its faint fill on the base
  platform::Color lit;         // the lit cell's outer face
};

// Sets 1 to 5: Sea, Meadow, Terracotta, Lavender, Contrast, in the light look.
constexpr SetColours lightSetColours(int set) {
  switch (set) {
    case 2: return {rgb(0x3E, 0x7C, 0x4F), rgb(0xE3, 0xEF, 0xE2), rgb(0xBB, 0xDE, 0xB6), rgb(0xE6, 0xEE, 0xE8), rgb(0xFF, 0xD2, 0x4D)};
    case 3: return {rgb(0xB5, 0x54, 0x3C), rgb(0xF6, 0xE3, 0xD8), rgb(0xF6, 0xB9, 0x9E), rgb(0xF5, 0xE9, 0xE6), rgb(0xBD, 0xE3, 0xFA)};
    case 4: return {rgb(0x5E, 0x4B, 0x8B), rgb(0xEC, 0xE6, 0xF6), rgb(0xD0, 0xC2, 0xE8), rgb(0xEA, 0xE8, 0xF0), rgb(0xF9, 0xC7, 0x4F)};
    case 5: return {rgb(0x00, 0x72, 0xB2), rgb(0xF2, 0xF2, 0xF2), rgb(0xEC, 0xB4, 0x38), rgb(0xDE, 0xED, 0xF5), rgb(0x7F, 0xE3, 0xC4)};
    default: return {rgb(0x2F, 0x6F, 0x8F), rgb(0xDC, 0xE9, 0xF0), rgb(0xA8, 0xDD, 0xED), rgb(0xE4, 0xEC, 0xF0), rgb(0xFF, 0xD1, 0x66)};
  }
}

// The dark look keeps each set's hue: a deeper base, a given tile a step darker (both drawn by
// tools/theme/dark_atlas.py), the free tiles and the lit cell as in the light one.
constexpr SetColours darkSetColours(int set) {
  SetColours c = lightSetColours(set);
  switch (set) {
    case 2: c.base = rgb(0x23, 0x4A, 0x2E), c.given = rgb(0xC3, 0xD4, 0xC2), c.emptyLine = rgb(0xE2, 0xE7, 0xE4); break;
    case 3: c.base = rgb(0x6E, 0x2F, 0x21), c.given = rgb(0xDC, 0xC3, 0xB6), c.emptyLine = rgb(0xEC, 0xE4, 0xE2); break;
    case 4: c.base = rgb(0x38, 0x2C, 0x55), c.given = rgb(0xCF, 0xC6, 0xDE), c.emptyLine = rgb(0xE5, 0xE4, 0xE9); break;
    case 5: c.base = rgb(0x00, 0x44, 0x70), c.given = rgb(0xD4, 0xD4, 0xD4), c.emptyLine = rgb(0xDE, 0xE7, 0xEC); break;
    default: c.base = rgb(0x1B, 0x42, 0x57), c.given = rgb(0xB9, 0xCC, 0xD6), c.emptyLine = rgb(0xE1, 0xE6, 0xE9); break;
  }
  return c;
}

constexpr SetColours setColours(Theme theme, int set) {
  return theme == Theme::Dark ? darkSetColours(set) : lightSetColours(set);
}

// A sum badge's face behind its digits (the same in every set); a step lighter in the dark look,
// so that its shape stands out on the dark paper under the same white digits.
constexpr platform::Color badgeFace(Theme theme, SumMark mark) {
  if (theme == Theme::Dark) {
    switch (mark) {
      case SumMark::Smaller: return rgb(0x42, 0x6B, 0xD0);
      case SumMark::Equal: return rgb(0x21, 0x80, 0x40);
      case SumMark::Larger: return rgb(0xC9, 0x48, 0x1F);
    }
  }
  switch (mark) {
    case SumMark::Smaller: return rgb(0x3A, 0x64, 0xC8);
    case SumMark::Equal: return rgb(0x1F, 0x7A, 0x38);
    case SumMark::Larger: break;
  }
  return rgb(0xC4, 0x45, 0x1F);
}

inline constexpr platform::Color kBadgeDigit = rgb(0xFF, 0xFF, 0xFF);
// The board's numbers: black at 65 %.
inline constexpr platform::Color kTileNumber{0, 0, 0, 0.65f};

// The focus ring's two lines: a dark outer frame and a light inner one, so that one of them
// stands out on every face it can lie over.
inline constexpr platform::Color kFocusOuter = rgb(0x1F, 0x24, 0x30);
inline constexpr platform::Color kFocusInner = rgb(0xFF, 0xE2, 0xA8);

}  // namespace play_colours

// The look every screen is drawn in: the palette of the light or the dark theme, and the switch
// between them while the game runs (the paper, the art and every text of the screen in view).
#pragma once

#include "game/theme.h"
#include "platform/core/geometry.h"

namespace kit {

struct Palette {
  platform::Color paper;
  platform::Color text;
  platform::Color textSecondary;
  platform::Color card;  // the cards' face, behind their texts
  platform::Color button;  // the round and rounded buttons' face, behind their icons
  platform::Color switchedOff;  // the mark of a switched-off toggle (music, sound)
};

const Palette& paletteOf(Theme theme);

// The look the screens are drawn in now: light until applyLook() finds the game's theme dark.
Theme shownTheme();

// A colour of the light palette in the look shown (what the palette does not name is kept): the
// screens are written in the light palette's names.
platform::Color themed(platform::Color light);

// Draws from now on in the game's theme (the screens built next, the paper at once) and follows
// each later change of it (the player's choice, the system's preference) by rebuilding the screen
// in view.
void applyLook();

}  // namespace kit

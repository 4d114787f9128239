// The colours of a level's state, shared by the level list's entries and the play scene's level
// header, which draw the number on the state's badge: the number's colour, the badge's face
// behind it (as the art in assets/atlas/levels and assets/atlas/main paints it) and the colour of
// the state's mark (the padlock, the half-filled dot, the check seal). The badges are the same in
// every colour set of the board. They sit with the states themselves, below every screen that
// shows them.
#pragma once

#include <optional>

#include "game/game.h"
#include "game/level_state.h"
#include "game/theme.h"
#include "platform/core/geometry.h"

struct LevelStateColours {
  std::optional<platform::Color> number;  // none: the state shows no number (locked)
  platform::Color face;
  std::optional<platform::Color> mark;  // none: the state has no mark (open)
};

namespace level_state_detail {
constexpr platform::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
}  // namespace level_state_detail

// Open and half-done numbers in a deep green on white, solved ones in a deep amber on cream (a
// red would read as an error); each at least 4.5:1 against its face, each mark at least 3:1. In
// the dark look the faces sit a little above the paper (the locked ones lowest, as the cards do)
// under light numbers and marks (tools/theme/dark_atlas.py paints the same).
constexpr LevelStateColours levelStateColours(LevelState state, Theme theme = Theme::Light) {
  using level_state_detail::rgb;
  const bool dark = theme == Theme::Dark;
  const platform::Color green = dark ? rgb(0x9B, 0xD6, 0x7A) : rgb(0x2F, 0x6B, 0x08);
  const platform::Color open = dark ? rgb(0x34, 0x39, 0x43) : rgb(0xFF, 0xFF, 0xFF);
  switch (state) {
    case LevelState::Open: return {green, open, std::nullopt};
    case LevelState::HalfDone: return {green, open, green};
    case LevelState::Solved:
      if (dark) return {rgb(0xF2, 0xD3, 0x93), rgb(0x4A, 0x3E, 0x27), rgb(0x3D, 0xBA, 0x5E)};
      return {rgb(0x6B, 0x4A, 0x12), rgb(0xFF, 0xF3, 0xD6), rgb(0x1E, 0x8A, 0x3C)};
    case LevelState::Locked: break;
  }
  if (dark) return {std::nullopt, rgb(0x2A, 0x2E, 0x35), rgb(0x8A, 0x91, 0x9B)};
  return {std::nullopt, rgb(0xE8, 0xE2, 0xD5), rgb(0x7D, 0x74, 0x65)};
}

// The grade's pips on every face (filled for the grade, hollow for the rest of 1 to 5).
constexpr platform::Color gradeMarkColour(Theme theme = Theme::Light) {
  using level_state_detail::rgb;
  return theme == Theme::Dark ? rgb(0xA9, 0xAF, 0xB8) : rgb(0x5C, 0x64, 0x70);
}

// The number's colour on the play scene's level header: a solved level as in the list, a level in
// progress as an open one; a locked level's padlock badge carries no number.
constexpr std::optional<platform::Color> levelNumberColour(Game::UnlockType type, Theme theme = Theme::Light) {
  switch (type) {
    case Game::UT_Unlocked: return levelStateColours(LevelState::Solved, theme).number;
    case Game::UT_InProgress: return levelStateColours(LevelState::Open, theme).number;
    default: return std::nullopt;
  }
}

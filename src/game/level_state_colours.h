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
// red would read as an error); each at least 4.5:1 against its face, each mark at least 3:1.
constexpr LevelStateColours levelStateColours(LevelState state) {
  using level_state_detail::rgb;
  switch (state) {
    case LevelState::Open: return {rgb(0x2F, 0x6B, 0x08), rgb(0xFF, 0xFF, 0xFF), std::nullopt};
    case LevelState::HalfDone: return {rgb(0x2F, 0x6B, 0x08), rgb(0xFF, 0xFF, 0xFF), rgb(0x2F, 0x6B, 0x08)};
    case LevelState::Solved: return {rgb(0x6B, 0x4A, 0x12), rgb(0xFF, 0xF3, 0xD6), rgb(0x1E, 0x8A, 0x3C)};
    case LevelState::Locked: break;
  }
  return {std::nullopt, rgb(0xE8, 0xE2, 0xD5), rgb(0x7D, 0x74, 0x65)};
}

// The grade's pips on every face (filled for the grade, hollow for the rest of 1 to 5).
inline constexpr platform::Color kGradeMarkColour = level_state_detail::rgb(0x5C, 0x64, 0x70);

// The number's colour on the play scene's level header: a solved level as in the list, a level in
// progress as an open one; a locked level's padlock badge carries no number.
constexpr std::optional<platform::Color> levelNumberColour(Game::UnlockType type) {
  switch (type) {
    case Game::UT_Unlocked: return levelStateColours(LevelState::Solved).number;
    case Game::UT_InProgress: return levelStateColours(LevelState::Open).number;
    default: return std::nullopt;
  }
}

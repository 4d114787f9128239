// The colour of a level's number for each lock state, shared by the level list's entries and the
// play scene's level header. It sits with the lock states themselves, below every screen that
// shows them.
#pragma once

#include <optional>

#include "game/game.h"
#include "platform/core/geometry.h"

// Solved levels show their number in brick red, levels in progress in green; a locked level's
// padlock badge carries no number, so it has no colour.
constexpr std::optional<platform::Color> levelNumberColour(Game::UnlockType type) {
  switch (type) {
    case Game::UT_Unlocked: return platform::Color{176 / 255.f, 73 / 255.f, 60 / 255.f, 1};
    case Game::UT_InProgress: return platform::Color{89 / 255.f, 176 / 255.f, 0, 1};
    default: return std::nullopt;
  }
}

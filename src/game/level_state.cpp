/*
 * Maps the lock mark to a list state and consults the saved board only for a level in progress,
 * where a single nonzero placed number separates half done from open.
 */
#include "game/level_state.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "game/game.h"
#include "game/level_puzzle.h"

LevelState levelStateOf(const Level* level, int order) {
  if (!level) return LevelState::Locked;
  switch (Game::unlockTypeOf(*level)) {
    case Game::UT_Unlocked: return LevelState::Solved;
    case Game::UT_InProgress: break;
    default: return LevelState::Locked;
  }
  const std::optional<std::vector<int>> placed = placedNumbersOf(*level, order);
  const bool any = placed && std::any_of(placed->begin(), placed->end(), [](int n) { return n != 0; });
  return any ? LevelState::HalfDone : LevelState::Open;
}

// The state a level shows in the level list, by its lock mark and its kept board: locked, open
// (nothing placed yet), half done (its kept board places numbers) or solved.
#pragma once

#include <cstdint>

#include "game/level.h"

enum class LevelState : std::uint8_t { Locked, Open, HalfDone, Solved };

// The state of a level of `order`; a missing level (nullptr) is locked. A kept board that does
// not fit the level (the play scene would open the puzzle) counts as nothing placed.
LevelState levelStateOf(const Level* level, int order);

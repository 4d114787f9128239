// Whether a level record can be built into a board of its order.
#pragma once

#include <optional>
#include <string>

#include "game/level.h"

// Why the level cannot be played (wrong number of entries, an entry that is not a decimal
// integer), or nothing when it can.
std::optional<std::string> unplayableReason(const Level& level, int order);

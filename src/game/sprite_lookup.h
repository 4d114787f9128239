// Sprite lookups by name for every screen and the board. A missing sprite is logged once by name
// and sheet, and the caller draws without it, so a gap in the art never stops a screen or a level
// from being built.
#pragma once

#include <string>

#include "platform/core/assets.h"

namespace sprite_lookup {

// `name` from the first sheet whose name contains `sheet`.
const platform::Sprite* named(const std::string& name, const std::string& sheet);
// name + "_" + gridType of the grid sheet.
const platform::Sprite* gridNamed(const std::string& name, int gridType);
// A free tile ("grid_a_g") when active, else a given tile ("grid_g").
const platform::Sprite* tile(bool active, int gridType);

}  // namespace sprite_lookup

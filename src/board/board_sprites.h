// The board's sprite lookups. A missing sprite is logged once by name and the object is drawn
// without it, so a gap in the art never stops a level from being built.
#pragma once

#include <string>

#include "platform/assets.h"

namespace board_sprites {

// GetSpriteByName: `name` from the first sheet whose name contains `sheet`.
const platform::Sprite* named(const std::string& name, const std::string& sheet);
// getGridSpriteByName: name + "_" + g of the grid sheet.
const platform::Sprite* gridNamed(const std::string& name, int gridType);
// getGridSprite: a free tile ("grid_a_g") when active, else a given tile ("grid_g").
const platform::Sprite* tile(bool active, int gridType);
// The sprite's width in world units; 1 without a sprite, so scaling still gives a sane size.
float widthOf(const platform::Sprite* sprite);
float heightOf(const platform::Sprite* sprite);

}  // namespace board_sprites

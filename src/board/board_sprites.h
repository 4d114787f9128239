// The board's sprite lookups: by name through the shared lookup (a missing sprite is logged once
// and the object is drawn without it), and the drawn size of a sprite.
#pragma once

#include "platform/core/assets.h"
#include "rules/sum_lines.h"
#include "game/sprite_lookup.h"

namespace board_sprites {

using sprite_lookup::gridNamed;
using sprite_lookup::named;
using sprite_lookup::tile;

// The sprite's width in world units; 1 without a sprite, so scaling still gives a sane size.
float widthOf(const platform::Sprite* sprite);
float heightOf(const platform::Sprite* sprite);

// The sprite of a sum mark, from the sheet "main".
const platform::Sprite* markSprite(SumMark mark);

}  // namespace board_sprites

/*
 * Measures sprites for scaling and looks up sum mark sprites by name.
 */
#include "board/board_sprites.h"

namespace board_sprites {

// A loaded sprite of zero width also gives 1, because callers divide by this.
float widthOf(const platform::Sprite* sprite) { return sprite && sprite->width() > 0 ? sprite->width() : 1.0f; }

float heightOf(const platform::Sprite* sprite) { return sprite && sprite->height() > 0 ? sprite->height() : 1.0f; }

const platform::Sprite* markSprite(SumMark mark) { return named(markSpriteName(mark), "main"); }

}  // namespace board_sprites

/*
 * The lookup happens in start alone, so both names must be set before it; an empty sprite_name
 * leaves the object's picture as it was.
 */
#include "screens/sprite_getter.h"

#include "game/sprite_lookup.h"
#include "platform/ui.h"
#include "platform/world.h"

void SpriteGetter::start() {
  if (sprite_name.empty()) return;
  if (atlas_name.empty()) atlas_name = platform::currentSceneName();
  const platform::Sprite* sprite = sprite_lookup::named(sprite_name, atlas_name);
  if (auto* drawer = object().get<platform::SpriteRenderer>()) {
    drawer->sprite = sprite;
  } else if (auto* image = object().get<platform::UiImage>()) {
    image->sprite = sprite;
  }
}

/*
 * Passes each lookup on to the Game instance and puts the result through one check, which reports
 * a null sprite and still returns it.
 */
#include "game/sprite_lookup.h"

#include "game/game.h"
#include "platform/core/log.h"

namespace sprite_lookup {
namespace {

const platform::Sprite* logIfMissing(const platform::Sprite* sprite, const std::string& name,
                                     const std::string& sheet) {
  if (!sprite) {
    platform::logOnce("missing sprite " + sheet + "/" + name,
                      "missing sprite \"" + name + "\" in sheet \"" + sheet + "\"");
  }
  return sprite;
}

}  // namespace

const platform::Sprite* named(const std::string& name, const std::string& sheet) {
  return logIfMissing(Game::Instance().GetSpriteByName(name, sheet), name, sheet);
}

const platform::Sprite* gridNamed(const std::string& name, int gridType) {
  // A gap is reported under the joined name: tile(true, 4) asks for "grid_a" and logs "grid_a_4"
  // in sheet "grid".
  return logIfMissing(Game::Instance().getGridSpriteByName(name, gridType), name + "_" + std::to_string(gridType),
                      "grid");
}

const platform::Sprite* tile(bool active, int gridType) { return gridNamed(active ? "grid_a" : "grid", gridType); }

}  // namespace sprite_lookup

// Opening the real play scene on a level, for the tests, tools and benchmarks that drive it in the
// test harness (the scenes registered first).
#pragma once

#include "board/game_logic.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/scene.h"

namespace play_scene {

// The play scene's board, or nullptr when none is loaded.
inline GameLogic* board() {
  platform::SceneObject* logic = platform::findObject("GameLogic");
  return logic ? logic->get<GameLogic>() : nullptr;
}

// Loads the play scene on level `level` of `order`, the help dialog already seen unless `guided`
// is false; the caller lets the scene settle. Its board, or nullptr when the level does not open.
inline GameLogic* openPlayLevel(platform::Harness& harness, int order, int level, bool guided = true) {
  Game& game = Game::Instance();
  game.setOrder(order);
  if (!game.setCurrentLevel(level)) return nullptr;
  game.mGuided = guided;
  harness.loadScene("main");
  return board();
}

}  // namespace play_scene

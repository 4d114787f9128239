// The sound effects a caller can ask for, stored as an integer in scene wiring.
#pragma once

enum class GameSoundType : int {
  none = -1,
  click = 0,
  pop = 1,  // has no player: plays nothing
  correct = 2,
  win = 3,
  error = 4,
};

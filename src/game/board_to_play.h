// A board the play scene opens in place of the current catalogue level: the daily board, a new
// board or a board opened by its code. Whoever opens the scene sets it on the game; leaving the
// board clears it.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "rules/puzzle.h"
#include "session/progress_store.h"

struct BoardToPlay {
  Puzzle puzzle;
  std::string name;  // how the log names it: "daily board 3 2027-01-03", "board 4K2..."
  // Where its progress is kept; asked each time the board is built (a replay builds it again).
  std::function<std::unique_ptr<ProgressStore>()> store;
  std::string leaveTo = "start";  // the scene that leaving the board opens
};

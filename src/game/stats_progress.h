// The part of a board's progress that lives in the player's stats, by its puzzle's identity, as
// every store of progress keeps it: the time, moves and help of a board in play, and a win with
// its new bests and the best time now.
#pragma once

#include "game/player_stats.h"
#include "session/progress_store.h"

// The figures the stats hold of `puzzle` in play, into `kept`; nothing changes when there are none.
void loadPlayFigures(const PlayerStats& stats, const Puzzle& puzzle, KeptProgress& kept);

WinRecord recordWinInStats(PlayerStats& stats, const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help);

// A board's win recorded in the player's stats by its puzzle's identity, as every store of
// progress records one: the new bests and the best time now.
#pragma once

#include "game/player_stats.h"
#include "session/progress_store.h"

WinRecord recordWinInStats(PlayerStats& stats, const Puzzle& puzzle, double seconds, int moves);

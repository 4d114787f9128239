// A play session's own board and store for the session's tests: a 3 x 3 puzzle with four tiles to
// place, and a store in memory that remembers every call, so what a move keeps and what a win
// records are seen as the game's files would receive them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "session/play_session.h"

namespace session_test {

using Numbers = std::vector<int>;

inline const Numbers kLoShu{2, 7, 6, 9, 5, 1, 4, 3, 8};
// 2 . 6 / 9 . 1 / . 3 .: the free tiles 7, 5, 4 and 8 (ids 0 to 3) belong on cells 1, 4, 6, 8.
inline const Numbers kFourToFill{2, 0, 6, 9, 0, 1, 0, 3, 0};

inline Puzzle fourToFill() { return *Puzzle::of(3, kFourToFill, kLoShu); }

// A store in memory: what was kept last, how often, and every win recorded.
class MemoryStore : public ProgressStore {
 public:
  KeptProgress kept;
  int keeps = 0;
  int forgets = 0;
  std::vector<WinRecord> wins;
  std::optional<double> bestSeconds;

  KeptProgress load(const Puzzle&) override { return kept; }
  void keep(const Puzzle&, const KeptProgress& progress) override {
    kept = progress;
    ++keeps;
  }
  void forget(const Puzzle&) override {
    kept = {};
    ++forgets;
  }
  WinRecord recordWin(const Puzzle&, double seconds, int moves, const HelpUsed& help) override {
    kept = {};
    const bool newBest = !bestSeconds || seconds < *bestSeconds;
    if (newBest) bestSeconds = seconds;
    wins.push_back({seconds, moves, newBest, newBest, bestSeconds, help, newBest && help.any()});
    return wins.back();
  }
};

inline int tileShowing(const PlaySession& session, int number) {
  const BoardModel& board = session.board();
  for (int t = 0; t < board.tileCount(); ++t) {
    if (board.tileNumber(t) == number) return t;
  }
  ADD_FAILURE() << "no free tile " << number;
  return BoardModel::kNone;
}

inline SessionChange place(PlaySession& session, int number, int cell) {
  return session.drop(tileShowing(session, number), DropTarget::cell(cell));
}

}  // namespace session_test

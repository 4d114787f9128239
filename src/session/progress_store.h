// Where a board's progress is kept and what its win records. The play session asks this and
// never where the board came from: a catalogue level keeps its board in its level file and its
// figures in the stats file; a test keeps them in memory.
#pragma once

#include <optional>
#include <vector>

#include "rules/puzzle.h"

// The help a board has had so far: step hints shown (each step counts once, at its first press)
// and looks at the whole solution.
struct HelpUsed {
  int hints = 0;
  int solutionViews = 0;
  bool any() const { return hints > 0 || solutionViews > 0; }
  bool operator==(const HelpUsed&) const = default;
};

// A half-done board as it was left: its cells (n x n numbers in cell order, 0 for an empty
// cell; empty when no board was kept, or when the one kept cannot be read: `unreadable`) and the
// time, moves and help it has had so far.
struct KeptProgress {
  std::vector<int> cells;
  bool unreadable = false;
  double playSeconds = 0;
  int moves = 0;
  HelpUsed help;
};

// What a win records: its own figures, which of them are new bests, and the best time now
// (`bestTimeWithHelp`: that best was made with help).
struct WinRecord {
  double seconds = 0;
  int moves = 0;
  bool newBestTime = false;
  bool newFewestMoves = false;
  std::optional<double> bestSeconds;
  HelpUsed help;
  bool bestTimeWithHelp = false;
};

class ProgressStore {
 public:
  virtual ~ProgressStore() = default;
  // The progress kept for `puzzle`; nothing kept: no cells, no time, no moves.
  virtual KeptProgress load(const Puzzle& puzzle) = 0;
  // After every move that changed the board, and when play stops with time not yet kept.
  virtual void keep(const Puzzle& puzzle, const KeptProgress& progress) = 0;
  // The board starts afresh from its puzzle: no kept board, time or moves.
  virtual void forget(const Puzzle& puzzle) = 0;
  // The board was won with these figures and this help: the kept progress goes, the win is
  // recorded.
  virtual WinRecord recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) = 0;
};

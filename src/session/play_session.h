// One board being played, apart from any view: the board and its history, the time and moves
// played on it, the board kept after every move, the win and what it records. It is made from a
// puzzle value and a store for its progress, and never asks where either came from, so a
// catalogue level, a generated board and a test's own board all play the same way. Every
// operation answers what it changed, and the view redraws from the answer.
#pragma once

#include <optional>
#include <vector>

#include "rules/board_model.h"
#include "rules/puzzle.h"
#include "session/progress_store.h"
#include "session/step_hint.h"

struct SessionChange {
  DropOutcome outcome = DropOutcome::SprangBack;  // what a drop did; Placed... for any other change
  bool board = false;  // tiles moved: the tiles, the sums and the history controls need a redraw
  bool won = false;    // this change won the board; see PlaySession::win()
  bool hint = false;   // the step hint changed: its mark and sentence need a redraw
};

class PlaySession {
 public:
  // Restores the board, time and moves kept for `puzzle`. A kept board that does not fit the
  // puzzle is set aside: the board opens from the puzzle (see keptBoardRefused()). Throws
  // std::invalid_argument for numbers that make no puzzle (see puzzleFault).
  PlaySession(Puzzle puzzle, ProgressStore& store);

  // --- moves: none while the board is won or its solution is on show
  SessionChange drop(int tile, DropTarget target);
  SessionChange clear();
  SessionChange undo();
  SessionChange redo();
  bool acceptsMoves() const { return !win_ && !solutionShown_; }

  // The solution view: while it shows, the board takes no moves. Each time it opens counts as
  // help.
  void showSolution(bool shown);
  bool solutionShown() const { return solutionShown_; }

  // --- the step hint: a press shows the next step's line or cell (Look, counted as a hint), the
  // next its number (Number), the next places the number as a move through drop(). Any other
  // move takes the hint away. Where no step leads on, the hint says the board is at a dead end.
  SessionChange step();
  const StepHint& hint() const { return hint_; }
  // Whether the free numbers can still complete the board; worked out once per board.
  bool completable() const;
  // The lines that cannot reach the magic sum whatever goes in their empty cells.
  std::vector<int> unreachableLines() const;
  // Undoes move after move, as undo() does, until the board can be completed again; nothing
  // when it can or there is nothing to undo.
  SessionChange undoToCompletable();
  const HelpUsed& helpUsed() const { return help_; }
  // With the dead-end warning on, a move that leaves the board at a dead end shows the hint's
  // DeadEnd at once, so the next press of step undoes back.
  void warnAtDeadEnd(bool on) { warnAtDeadEnd_ = on; }

  // --- time: `now` is the game clock in seconds. The time since the last tick counts when play
  // had the focus at that tick, until the board is won; the first tick starts the clock.
  void tick(double now, bool focused);
  // Play stops (the board is left or rebuilt): time not yet kept is kept with the board.
  void suspend();

  // A board restored already solved is won the moment play starts; true when it was.
  SessionChange settle();
  // Starts the board afresh from its puzzle, forgetting what was kept.
  void restart();

  // --- views
  const Puzzle& puzzle() const { return puzzle_; }
  const BoardModel& board() const { return board_; }
  double playSeconds() const { return seconds_; }
  // The moves made on this board, over every time it was played: undo takes one back.
  int moves() const { return carriedMoves_ + board_.moveCount(); }
  bool keptBoardRefused() const { return keptBoardRefused_; }
  // The win and what it recorded; nothing while the board is being played.
  const std::optional<WinRecord>& win() const { return win_; }

 private:
  SessionChange afterMove(SessionChange change);
  SessionChange showHint(StepHint hint);
  SessionChange placeHintedNumber();
  void keep();
  bool untouched() const;
  SolverBoard solverBoard() const { return SolverBoard::of(board_); }

  Puzzle puzzle_;
  ProgressStore& store_;
  BoardModel board_;
  double seconds_ = 0;
  double keptSeconds_ = 0;  // the time the store holds
  int carriedMoves_ = 0;    // moves made before this board was restored
  std::optional<double> lastTick_;
  bool focusedAtLastTick_ = false;
  bool solutionShown_ = false;
  bool keptBoardRefused_ = false;
  bool warnAtDeadEnd_ = false;
  std::optional<WinRecord> win_;
  StepHint hint_;
  HelpUsed help_;                           // this board's, carried over every visit until its win
  mutable std::optional<bool> completable_;  // of the board as it is; reset by every move
  KeptProgress kept_;  // what keep() hands the store, reused
};

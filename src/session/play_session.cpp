/*
 * Whatever changes the board during play ends in afterMove(), which drops the hint and then either
 * keeps the progress or records the win. Once win_ is set, moves are refused and the clock stands
 * still until restart(). tick() only adds up time in memory; it reaches the store with the next
 * keep() or win.
 */
#include "session/play_session.h"

#include <stdexcept>
#include <utility>

namespace {

Puzzle checked(Puzzle puzzle) {
  if (std::optional<std::string> fault = puzzleFault(puzzle.order, puzzle.givens, puzzle.solution)) {
    throw std::invalid_argument("no puzzle: " + *fault);
  }
  return puzzle;
}

}  // namespace

// puzzle_ is declared before board_, so checked() throws before a board is built from bad numbers.
PlaySession::PlaySession(Puzzle puzzle, ProgressStore& store)
    : puzzle_(checked(std::move(puzzle))),
      store_(store),
      board_(puzzle_.order, puzzle_.givens, puzzle_.solution) {
  const KeptProgress kept = store_.load(puzzle_);
  // Only the cells are set aside when they do not fit; the kept time, moves and help still carry
  // over below.
  keptBoardRefused_ = kept.unreadable || (!kept.cells.empty() && !board_.restore(kept.cells));
  seconds_ = keptSeconds_ = kept.playSeconds;
  carriedMoves_ = kept.moves;
  help_ = kept.help;
}

SessionChange PlaySession::drop(int tile, DropTarget target) {
  if (!acceptsMoves()) return {};
  const DropOutcome outcome = board_.drop(tile, target);
  // Nothing moved, so the hint stays and nothing is written.
  if (outcome == DropOutcome::SprangBack) return {};
  return afterMove({outcome, true, false});
}

SessionChange PlaySession::clear() {
  if (!acceptsMoves() || !board_.clear()) return {};
  return afterMove({DropOutcome::ReturnedToPanel, true, false});
}

SessionChange PlaySession::undo() {
  if (!acceptsMoves() || !board_.undo()) return {};
  return afterMove({DropOutcome::Moved, true, false});
}

SessionChange PlaySession::redo() {
  if (!acceptsMoves() || !board_.redo()) return {};
  return afterMove({DropOutcome::Moved, true, false});
}

// A winning move is recorded by the win alone: the store forgets the kept board then. Any move
// takes the hint away, the hint's own placing too.
SessionChange PlaySession::afterMove(SessionChange change) {
  // Must come first, or completable() below would answer for the board before the move.
  completable_.reset();
  if (hint_.stage != HintStage::None) {
    hint_ = {};
    change.hint = true;
  }
  if (!board_.solved()) {
    keep();
    if (warnAtDeadEnd_ && !completable()) {
      hint_ = {HintStage::DeadEnd, {}};
      change.hint = true;
    }
    return change;
  }
  // Recorded before the counters are cleared: 12 carried moves and 5 on this board give the store
  // 17.
  win_ = store_.recordWin(puzzle_, seconds_, moves(), help_);
  carriedMoves_ = 0;
  help_ = {};
  board_.clearHistory();
  change.won = true;
  return change;
}

void PlaySession::showSolution(bool shown) {
  // Showing a solution already open, or one opened after the win, does not count as help.
  if (shown && !solutionShown_ && !win_) {
    ++help_.solutionViews;
    keep();
  }
  solutionShown_ = shown;
}

SessionChange PlaySession::step() {
  if (!acceptsMoves()) return {};
  switch (hint_.stage) {
    case HintStage::Look: return showHint({HintStage::Number, hint_.step});
    case HintStage::Number: return placeHintedNumber();
    case HintStage::DeadEnd: return undoToCompletable();
    case HintStage::None: break;
  }
  const std::optional<SolveStep> next = nextStep(solverBoard());
  if (!next) return showHint({HintStage::DeadEnd, {}});
  // Counted at this stage alone, so the presses that show the number and place it add no further
  // hints.
  ++help_.hints;
  keep();
  return showHint({HintStage::Look, *next});
}

SessionChange PlaySession::showHint(StepHint hint) {
  hint_ = hint;
  SessionChange change;
  change.hint = true;
  return change;
}

// The step's number is a free one, so a tile of it waits in the panel.
SessionChange PlaySession::placeHintedNumber() {
  for (int tile : board_.panel()) {
    if (board_.tileNumber(tile) == hint_.step.number) return drop(tile, DropTarget::cell(hint_.step.cell));
  }
  return showHint({});
}

bool PlaySession::completable() const {
  if (!completable_) completable_ = canComplete(solverBoard());
  return *completable_;
}

// The leading :: picks the free function, which this member's name would otherwise hide.
std::vector<int> PlaySession::unreachableLines() const { return ::unreachableLines(solverBoard()); }

SessionChange PlaySession::undoToCompletable() {
  if (!acceptsMoves()) return {};
  bool undone = false;
  while (!completable() && board_.undo()) {
    undone = true;
    // Without this reset the loop would reuse the old answer and undo the whole history. The moves
    // undone share one afterMove() call, so they are kept once, at the end.
    completable_.reset();
  }
  if (!undone) return {};
  return afterMove({DropOutcome::Moved, true, false});
}

SessionChange PlaySession::settle() {
  if (win_ || !board_.solved()) return {};
  return afterMove({DropOutcome::Placed, true, false});
}

bool PlaySession::untouched() const { return static_cast<int>(board_.panel().size()) == board_.tileCount(); }

// The kept progress is filled in place, so a move allocates nothing once the board was kept.
void PlaySession::keep() {
  kept_.cells.clear();
  // An untouched board, with every tile still in the panel, is kept with no cells, so only its
  // time, moves and help are stored.
  for (int k = 0; !untouched() && k < board_.cellCount(); ++k) kept_.cells.push_back(board_.numberOn(k));
  kept_.playSeconds = seconds_;
  kept_.moves = moves();
  kept_.help = help_;
  store_.keep(puzzle_, kept_);
  keptSeconds_ = seconds_;
}

void PlaySession::tick(double now, bool focused) {
  // The focus at the previous tick decides. Ticks at 10.0 (focused), 10.5 (not focused) and 12.0
  // add 0.5 and then nothing.
  if (lastTick_ && focusedAtLastTick_ && !win_) seconds_ += now - *lastTick_;
  lastTick_ = now;
  focusedAtLastTick_ = focused;
}

void PlaySession::suspend() {
  // keptSeconds_ is a plain copy of seconds_, so the exact comparison works; a board left with no
  // new time is not written again.
  if (!win_ && seconds_ != keptSeconds_) keep();
}

void PlaySession::restart() {
  store_.forget(puzzle_);
  // lastTick_ and the dead-end warning are not reset: the clock runs on from the last tick and the
  // setting survives.
  board_ = BoardModel(puzzle_.order, puzzle_.givens, puzzle_.solution);
  seconds_ = keptSeconds_ = 0;
  carriedMoves_ = 0;
  solutionShown_ = false;
  keptBoardRefused_ = false;
  win_.reset();
  hint_ = {};
  help_ = {};
  completable_.reset();
}

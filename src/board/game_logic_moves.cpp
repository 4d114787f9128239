// GameLogic: the moves of the level on show (drops, clear, undo and redo) handed to its play
// session, what each answer changed drawn, the session opened on a level and the time played.
#include "board/game_logic.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/ui.h"

// A level opened while none is current (the catalogue's numbers start at 1) takes no moves.
bool GameLogic::acceptsMoves() const {
  const Game& game = Game::Instance();
  return mSession && mSession->acceptsMoves() && game.mGameStatus == Game::GS_Running &&
         (game.mCurrentLevel >= 1 || game.mBoardToPlay);
}

DropOutcome GameLogic::moveTile(int tile, DropTarget target) {
  if (!acceptsMoves()) return DropOutcome::SprangBack;
  const SessionChange change = mSession->drop(tile, target);
  show(change);
  return change.outcome;
}

void GameLogic::moveFreeGridsBackToFreePanel() {
  putBackHeldTiles();
  if (acceptsMoves()) show(mSession->clear());
}

void GameLogic::undoMove() {
  putBackHeldTiles();
  if (acceptsMoves()) show(mSession->undo());
}

void GameLogic::redoMove() {
  putBackHeldTiles();
  if (acceptsMoves()) show(mSession->redo());
}

// A released tile that changed nothing still goes back to its slot.
void GameLogic::show(const SessionChange& change) {
  updateAllPanels();
  if (change.hint || change.won) showHint();
  if (change.won) onBoardWon();
  updateHistoryButtons();
}

// A kept board that does not fit the puzzle is left where it is kept until the next move
// rewrites it.
void GameLogic::openSession(const Puzzle& puzzle, std::unique_ptr<ProgressStore> store, const std::string& name) {
  mStore = std::move(store);
  mSession.emplace(puzzle, *mStore);
  mSession->warnAtDeadEnd(Game::Instance().mDeadEndWarning);
  mSession->tick(platform::gameTime(), platform::windowFocused());
  if (mSession->keptBoardRefused()) {
    platform::log(name + ": its saved board does not fit the level; it opens from the puzzle");
  }
}

void GameLogic::updateHistoryButtons() {
  const bool open = acceptsMoves();
  if (auto* undo = UndoButton ? UndoButton->get<platform::UiButton>() : nullptr) {
    undo->interactable = open && mSession->board().canUndo();
  }
  if (auto* redo = RedoButton ? RedoButton->get<platform::UiButton>() : nullptr) {
    redo->interactable = open && mSession->board().canRedo();
  }
  fadeBlockedIcons();
}

void GameLogic::onDestroy() { suspendSession(); }

// The time up to this moment counts, though no frame may have run since the last tick.
void GameLogic::suspendSession() {
  if (!mSession) return;
  mSession->tick(platform::gameTime(), platform::windowFocused());
  mSession->suspend();
}

// GameLogic: the moves of the level on show (drops, clear, undo and redo), the board kept in the
// level's file after each one, the board the player left restored when the level opens, and the
// time played.
#include "board/game_logic.h"
#include "board/level_check.h"
#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/ui.h"

bool GameLogic::acceptsMoves() const {
  return mModel && !mIsSolutionShown && Game::Instance().mGameStatus == Game::GS_Running;
}

DropOutcome GameLogic::moveTile(int tile, DropTarget target) {
  if (!acceptsMoves() || tile < 0 || tile >= mModel->tileCount()) return DropOutcome::SprangBack;
  const DropOutcome outcome = mModel->drop(tile, target);
  afterMove(outcome != DropOutcome::SprangBack);
  return outcome;
}

void GameLogic::moveFreeGridsBackToFreePanel() {
  if (acceptsMoves()) afterMove(mModel->clear());
}

void GameLogic::undoMove() {
  if (acceptsMoves() && mModel->undo()) afterMove(true);
}

void GameLogic::redoMove() {
  if (acceptsMoves() && mModel->redo()) afterMove(true);
}

// A winning move is written once, by the win's own marks.
void GameLogic::afterMove(bool changed) {
  updateAllPanels();
  if (changed && Game::Instance().mGameStatus == Game::GS_Running) keepBoard();
  updateHistoryButtons();
}

// The catalogue record of the level on show, the one its marks and board are written to.
Level* GameLogic::currentRecord() const {
  Game& game = Game::Instance();
  return game.catalogueRecord(game.mCurrentLevel, order());
}

// A board with nothing placed is kept as the puzzle itself, as a solved or cleared level is.
void GameLogic::keepBoard() {
  Level* record = currentRecord();
  if (!record) return;
  const bool untouched = static_cast<int>(mModel->panel().size()) == mModel->tileCount();
  Level::saveBoard(record, order(), untouched ? record->mPuzzle.value_or("") : boardText(*mModel));
}

void GameLogic::forgetBoard() {
  Level* record = currentRecord();
  if (record && record->mCurrent != record->mPuzzle) Level::saveBoard(record, order(), record->mPuzzle.value_or(""));
}

// A CURRENT that does not fit the level is left in the file until the next move rewrites it.
void GameLogic::restoreSavedBoard() {
  const bool saved = mLevel->mCurrent && !mLevel->mCurrent->empty();
  std::optional<std::vector<int>> board = savedBoardOf(*mLevel);
  if (board && mModel->restore(*board)) return;
  if (saved) {
    platform::log("level " + mLevel->mName.value_or("") + " of order " + std::to_string(order()) +
                  ": its saved board does not fit the level; it opens from the puzzle");
  }
}

void GameLogic::updateHistoryButtons() {
  const bool open = acceptsMoves();
  if (auto* undo = UndoButton ? UndoButton->get<platform::UiButton>() : nullptr) {
    undo->interactable = open && mModel->canUndo();
  }
  if (auto* redo = RedoButton ? RedoButton->get<platform::UiButton>() : nullptr) {
    redo->interactable = open && mModel->canRedo();
  }
  fadeBlockedIcons();
}

void GameLogic::startPlayTime() {
  mPlaySeconds = 0;
  mLastTick = platform::gameTime();
  mFocusedSinceLastTick = platform::windowFocused();
}

// The time since the last tick was played when the window had the focus at that tick: the focus
// changes only between frames, and the frame loop may have slept through the whole spell (the
// engine runs a frame as the focus goes or comes back).
void GameLogic::countPlayTime() {
  const float now = platform::gameTime();
  if (mModel && Game::Instance().mGameStatus == Game::GS_Running && mFocusedSinceLastTick) {
    mPlaySeconds += now - mLastTick;
  }
  mLastTick = now;
  mFocusedSinceLastTick = platform::windowFocused();
}

// The play scene played with the keyboard or a gamepad. A focus ring marks one cell of the board
// or one free tile of the panel; it shows from the first key or pad press on and hides again
// while the pointer is pressed. Typing a free number puts that tile on the ringed cell, Enter
// (Space, pad A) picks a tile up and drops it on another cell or in the panel, Backspace sends
// the ringed tile back to the panel, letters, Ctrl chords and pad buttons run the board's
// commands, and F1, "?" and pad Start open the help. The tile picked up is the board's lifted
// tile, which a tap lifts too. Every move goes through GameLogic::moveTile, undoMove and
// redoMove.
#pragma once

#include <optional>
#include <vector>

#include "rules/board_focus.h"
#include "rules/board_model.h"
#include "rules/typed_number.h"
#include "platform/input.h"
#include "platform/scene.h"

class GameLogic;
class Level;

class BoardKeyController : public platform::Behaviour {
 public:
  // The board played; it asks this controller first about the back key.
  void attach(GameLogic& board);
  void start() override;
  void update() override;

  // --- read-only views
  const BoardFocus& focus() const { return mFocus; }
  bool ringShown() const;
  // The tile picked up (by a key or a tap) and not yet dropped.
  std::optional<int> pickedTile() const;
  const platform::SceneObject* ring() const { return mRing; }

 private:
  // the frame
  void followBoard();
  void followReader();
  void readKeys();
  void readPad();
  bool readWinCardKey(platform::KeyPress press);
  bool readBoardKey(platform::KeyPress press);
  bool readCommandKey(platform::KeyPress press);
  bool readPadOnBoard();
  bool boardOpen() const;
  bool dialogOpen() const;
  bool winCardShown() const;
  void openHelp();
  bool helpShown() const;
  void stepInHelp(BoardFocus::Step step);
  void placeRing();

  // tiles
  void step(BoardFocus::Step step);
  void activate();
  void activatePanelTile();
  void activateCell(int k);
  void placeTyped(const std::string& digits);
  void returnRingedTile();
  void move(int tile, DropTarget target);
  // Lowers the picked tile where it lies; false when none was picked.
  bool putDown();
  bool takeBackKey();
  // A board command: it settles the typed digits and puts a picked tile down first.
  void run(void (GameLogic::*command)(), bool whileSolutionShown);
  std::vector<int> freeNumbers() const;
  int panelCount() const;

  GameLogic* mBoard = nullptr;
  platform::SceneObject* mRing = nullptr;
  const Level* mLevelShown = nullptr;  // the level the ring was placed on
  BoardFocus mFocus;
  TypedNumber mTyped;
  bool mUsed = false;  // a key or pad button has been used on this board
};

// A level drawn as a small N x N board of UI cells, and turned back into level file text. The
// cells are the icon object's direct children named "1" to N x N (row by row), each with a UI
// image, a UI button and a UI text among its descendants; the icon's parent may carry the board
// base image.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "platform/scene.h"

class LevelIconController : public platform::Behaviour {
 public:
  enum ShowingMode : int {
    SM_Normal = 0,            // the puzzle: given numbers, blank cells off (see mShowsKeptBoard)
    SM_ShowAll = 1,           // cells enabled, sprites and texts as they are
    SM_ShowEvenNumbers = 2,   // parity view: even on the normal cell, odd on the off cell
    SM_ShowNothing = 3,       // base only, every button disabled
  };

  int mOrder = 3;
  int mUnlocked = 0;         // the lock mark toLevelString writes
  int mSLTUnlocked = 0;      // the solution mark toLevelString writes
  bool mIsEditable = false;  // a click on a cell blanks or fills it
  // The board as the player left it: in the normal mode, the numbers that the level's CURRENT
  // places on blank cells show on the free tile. Only a CURRENT the level can be restored to
  // counts (a saved board that does not fit shows the puzzle); a click on a cell forgets it.
  bool mShowsKeptBoard = false;
  ShowingMode mShowingMode = SM_Normal;

  // Level file text, read by the level reader with repeated keys refused; false when it cannot
  // be read or shown.
  bool parseSquareFileString(const std::string& str);
  // Shows the record's SOLUTION and PUZZLE (an absent PUZZLE leaves the blank cells as they
  // were), and its CURRENT as mShowsKeptBoard says; false when the icon cannot show it.
  bool showLevel(const Level& lv);
  // Kept and shown on the next frame, so it may be handed to an icon not yet set up.
  void setLevel(const Level& lv);
  // The content as level file text; empty when no level is loaded.
  std::string toLevelString() const;
  // Whether the puzzle leaves the player a cell to fill.
  bool hasBlankCell() const;

  void awake() override;
  void onEnable() override;
  void update() override;

  // --- kept for the published interface; nothing in the game calls it yet
  // One bare square record "a,b,c,...": the numbers go into the cells' texts only.
  bool parseSquareString(const std::string& sqr);

 private:
  platform::SceneObject* cell(int k) const;
  bool isBlank(int k) const;
  bool writeCellTexts(const std::vector<std::string>& items);
  bool showSolution(const std::string& solution);
  void applyPuzzle(const std::vector<std::string>& items);
  void keepPlacedNumbers(const Level& lv);
  std::string placedOn(int k) const;
  void disableAllButtons(platform::SceneObject& o);
  void drawNoLevel();
  void drawCell(int k);
  void onNumberClicked(int i);
  void updateUI();

  std::vector<bool> mCheckedStatus;      // per cell: blank in the puzzle (the player fills it)
  std::vector<std::string> mNumberList;  // the solution entries in cell order
  std::vector<std::string> mPlacedNumbers;  // per cell of the kept board: the placed number or ""
  std::optional<Level> mPendingLevel;
  int tmp_ret = 0;  // the number last read from a cell for the parity view
  bool mSetUp = false;
};

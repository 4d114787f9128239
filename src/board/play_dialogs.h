// The cards and dialogs around the board that the play scene wires: what follows a win (the
// rate prompt, an advert or the win card with its figures) and the help. The board only calls
// them; what they show, and in which order, is the scene's.
#pragma once

#include "rules/board_focus.h"
#include "session/progress_store.h"

class PlayDialogs {
 public:
  virtual ~PlayDialogs() = default;

  // The board was won and the win recorded.
  virtual void boardWon(const WinRecord& win) = 0;
  // A board is about to be built: the last board's cards and dialogs close.
  virtual void closeAll() = 0;
  // A board was built and shows.
  virtual void boardShown() = 0;
  // The back key: closes the prompt or dialog on top; false when none was open.
  virtual bool closeTop() = 0;
  // An advert covers the board and has the back key.
  virtual bool advertHasBackKey() const = 0;
  // A dialog (the help, the rate prompt) covers the board and takes the keys.
  virtual bool dialogShown() const = 0;
  virtual bool winCardShown() const = 0;

  // --- the help dialog
  virtual void openHelp() = 0;
  virtual bool helpShown() const = 0;
  // Left and right turn its pages, up and down scroll a long page.
  virtual void stepInHelp(BoardFocus::Step step) = 0;
};

// The play scene's cards and dialogs around the board: after a win the rate prompt (once a run,
// after ten minutes of play), an interstitial advert (when one is ready and the last was long
// enough ago) or the win card with the solve's figures; and the help dialog, opened for a player
// who has not yet closed it once.
#pragma once

#include <string>

#include "board/play_dialogs.h"
#include "platform/scene.h"

class GameLogic;

class PlayCards : public platform::Behaviour, public PlayDialogs {
 public:
  using SceneObject = platform::SceneObject;

  // --- wired by the scene
  GameLogic* board = nullptr;
  SceneObject* WinUI = nullptr;      // the win overlay
  SceneObject* WinDialog = nullptr;  // its popping card with Replay, More and Next
  SceneObject* ReplayButton = nullptr;
  SceneObject* MoreButton = nullptr;
  SceneObject* NextButton = nullptr;
  SceneObject* WinStats = nullptr;  // the win card's time and moves of this solve
  SceneObject* WinBest = nullptr;   // the win card's best time of the level
  SceneObject* WinHelp = nullptr;   // the win card's step hints and peeks used on the board
  SceneObject* WinCode = nullptr;   // the win card's board code
  SceneObject* ShareCodeButton = nullptr;
  SceneObject* HelpPanel = nullptr;
  SceneObject* RatePanel = nullptr;
  SceneObject* RatePanelContent = nullptr;  // carries the rate prompt's text
  SceneObject* RateButton = nullptr;

  void start() override;
  // An advert closed after a win: the win card follows it.
  void update() override;

  // --- PlayDialogs
  void boardWon(const WinRecord& win) override;
  void closeAll() override;
  void boardShown() override;
  bool closeTop() override;
  bool advertHasBackKey() const override;
  bool dialogShown() const override;
  bool winCardShown() const override;
  void openHelp() override;
  bool helpShown() const override;
  void stepInHelp(BoardFocus::Step step) override;

  // --- the cards' own controls
  void showWinUI(bool visible);
  void ShowRatePanel(bool visible);
  void OnRateButtonClicked();
  // The help dialog's close button: the player has seen the help.
  void OnHelpPanelBackButtonClicked();
  // Whole seconds as minutes and seconds: 605.7 gives "10:5".
  static std::string getTimeStringFromValue(float v);

 private:
  void showSolveFigures(const WinRecord& win);
  void closeHelp();
};

// The game's ways out: the store pages of the maker, of this game (to rate it) and of the three
// sibling games, and sharing the game's link. Only sharing, or a link no opener can take, puts
// the link on the clipboard; each says in a notice what became of the link.
#pragma once

#include <functional>
#include <string>

#include "platform/scene.h"

class MoreApps : public platform::Behaviour {
 public:
  // Hands a link to the desktop's browser, false when there is none to take it (the link then goes
  // on the clipboard); a test puts a recorder here so no browser starts.
  static std::function<bool(const std::string& url)> urlOpener;

  void GoToMoreApps();
  void GoToRatePage();
  void GoToOrrinfellPage();
  void GoToSablewickPage();
  void GoToCardelunePage();
  void share();
  // Shares a board's code: in the browser a link to the page that opens the board, on the
  // desktop the code as plain text, which goes on the clipboard.
  void shareCode(const std::string& code);
};

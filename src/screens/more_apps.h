// The game's ways out: the store pages of the maker, of this game (to rate it) and of the three
// sibling games, and sharing the game's link.
#pragma once

#include "platform/scene.h"

class MoreApps : public platform::Behaviour {
 public:
  void GoToMoreApps();
  void GoToRatePage();
  void GoToOrrinfellPage();
  void GoToSablewickPage();
  void GoToCardelunePage();
  void share();
};

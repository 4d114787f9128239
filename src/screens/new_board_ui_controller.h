// The new board screen: the player chooses a board's order (3, 4 or 5) and difficulty (1 to 5;
// a difficulty the order cannot be made in is dimmed, and choosing such an order moves the
// difficulty to the hardest one below it that it can), sees whether a board of that kind is in
// play (and how many numbers it has left) and the kind's best time, then resumes that board or
// plays a fresh one. A fresh board in place of one in play gives that one up. The choice stays
// for the rest of the run. Back (the pad's B) returns to the start screen.
#pragma once

#include <array>
#include <functional>

#include "platform/scene.h"
#include "platform/ui.h"

class NewBoardUIController : public platform::Behaviour {
 public:
  static constexpr std::array<int, 3> kOrders{3, 4, 5};
  static constexpr int kGrades = 5;

  // Filled by the scene.
  std::array<platform::SceneObject*, kOrders.size()> OrderButtons{};
  std::array<platform::SceneObject*, kGrades> GradeButtons{};
  platform::UiText* Note = nullptr;    // which difficulties the order lacks, when it lacks some
  platform::UiText* Status = nullptr;  // the board in play of the kind, or that there is none
  platform::UiText* Best = nullptr;    // the kind's best time; hidden before the first win
  platform::SceneObject* PlayButton = nullptr;   // resumes the board in play, else plays a fresh one
  platform::SceneObject* FreshButton = nullptr;  // shown while a board is in play
  std::function<void()> Arrange;  // the scene's layout, again once the buttons shown change

  int order() const;
  int grade() const;

  void ChooseOrder(int order);
  void ChooseGrade(int grade);
  void Play();
  void PlayFresh();
  void Back();
  // Every part of the screen from the choice and the boards folder.
  void show();

  void start() override;
  void update() override;
};

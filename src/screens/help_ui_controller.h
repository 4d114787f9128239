// The paged help dialog: opens and closes the help panel and steps through its pages Tip_1 ...
// Tip_9 (direct children of HelpDialog) with wrap-around, showing "k / n" on PageNumber.
#pragma once

#include <vector>

#include "platform/scene.h"

class HelpUIController : public platform::Behaviour {
 public:
  // The dialog inside the panel; its direct children are the pages and "PageNumber".
  platform::SceneObject* HelpDialog = nullptr;

  void OpenHelpDialog();
  void CloseHelpDialog();
  void nextTip();
  void prevTip();
  // Scrolls the page shown, when it scrolls, by `notches` of its wheel step (down for positive).
  void scrollPage(float notches);

 private:
  static constexpr int kMaxPages = 9;

  void initTip();
  void setPageNumberForHelpDialog(int n);
  void setAnimationPlaying(bool on);
  // Position of the first active page, or -1.
  int activePage() const;
  void showPage(int index);

  std::vector<platform::SceneObject*> mTipList;   // the pages, in order
  platform::SceneObject* mPageNumber = nullptr;  // shows "k / n"
};

/*
 * Shows one page of the help panel at a time, with no stored index: the current page is the one
 * whose object is active, and activePage() looks it up whenever it is needed. Opening rebuilds the
 * page list through initTip() and starts at the first page. Stepping and scrolling use that list,
 * and do nothing while no page is active.
 */
#include "screens/help_ui_controller.h"

#include <string>

#include "platform/core/log.h"
#include "platform/ui.h"

void HelpUIController::OpenHelpDialog() {
  platform::log("help open");
  object().setActive(true);
  setAnimationPlaying(true);
  initTip();
}

void HelpUIController::CloseHelpDialog() {
  platform::log("help closed");
  object().setActive(false);
  setAnimationPlaying(false);
}

void HelpUIController::setAnimationPlaying(bool on) {
  if (auto* animator = object().getInChildren<platform::Animator>(true)) animator->setEnabled(on);
}

// The list is rebuilt at every opening, so pages added or removed in between are picked up.
void HelpUIController::initTip() {
  mTipList.clear();
  mPageNumber = HelpDialog ? HelpDialog->findChild("PageNumber") : nullptr;
  // Pages must be numbered without gaps, as the first missing number ends the list: with Tip_1,
  // Tip_2 and Tip_4 only two pages are found.
  for (int k = 1; HelpDialog && k <= kMaxPages; ++k) {
    platform::SceneObject* page = HelpDialog->findChild("Tip_" + std::to_string(k));
    if (!page) break;
    mTipList.push_back(page);
  }
  if (!mTipList.empty()) showPage(0);
}

void HelpUIController::nextTip() {
  const int k = activePage();
  if (k < 0) return;
  mTipList[k]->setActive(false);
  // Past the last page it goes back to the first: with three pages, k = 2 leads to 0.
  showPage(k + 1 < static_cast<int>(mTipList.size()) ? k + 1 : 0);
}

void HelpUIController::prevTip() {
  const int k = activePage();
  if (k < 0) return;
  mTipList[k]->setActive(false);
  showPage(k >= 1 ? k - 1 : static_cast<int>(mTipList.size()) - 1);
}

void HelpUIController::scrollPage(float notches) {
  const int k = activePage();
  auto* view = k < 0 ? nullptr : mTipList[k]->getInChildren<platform::ScrollView>();
  if (view) view->setOffset(view->offset() + notches * view->wheelStep);
}

int HelpUIController::activePage() const {
  for (size_t i = 0; i < mTipList.size(); ++i) {
    if (mTipList[i]->activeSelf()) return static_cast<int>(i);
  }
  return -1;
}

// Only the page at `index` stays active.
void HelpUIController::showPage(int index) {
  for (size_t i = 0; i < mTipList.size(); ++i) mTipList[i]->setActive(static_cast<int>(i) == index);
  setPageNumberForHelpDialog(index + 1);
}

void HelpUIController::setPageNumberForHelpDialog(int n) {
  auto* text = mPageNumber ? mPageNumber->get<platform::UiText>() : nullptr;
  if (!text) return;
  // A number below 1 clears the text; otherwise index 1 of three pages arrives here as 2 and reads
  // "2 / 3".
  text->text = n <= 0 ? "" : std::to_string(n) + " / " + std::to_string(mTipList.size());
}

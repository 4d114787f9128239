/*
 * Shows one level as a board of cells and, while mIsEditable is set, lets clicks blank or fill
 * them. showLevel() takes the order and numbers from the solution, the blanks from the puzzle and
 * any placed numbers, then draws through updateUI(). mNumberList, mCheckedStatus and
 * mPlacedNumbers share one cell index that starts at 0. toLevelString() builds the level text from
 * the first two, so placed numbers are not part of it.
 */
#include "editor/level_icon_controller.h"

#include <optional>
#include <utility>

#include "game/game.h"
#include "game/level_puzzle.h"
#include "game/sprite_lookup.h"
#include "platform/core/text.h"
#include "platform/ui.h"

namespace {

const platform::Sprite* offSprite() { return sprite_lookup::named("grid_off", "grid"); }
const platform::Sprite* cellSprite(bool active) { return sprite_lookup::tile(active, Game::Instance().mGridType); }

platform::UiText* textOf(platform::SceneObject& cell) { return cell.getInChildren<platform::UiText>(true); }

void enable(platform::Component* c) {
  if (c && !c->enabled()) c->setEnabled(true);
}

}  // namespace

// Cells are found by name, not by position: index 0 is the child named "1".
platform::SceneObject* LevelIconController::cell(int k) const {
  return object().findChild(std::to_string(k + 1));
}

bool LevelIconController::isBlank(int k) const {
  return k < static_cast<int>(mCheckedStatus.size()) && mCheckedStatus[k];
}

std::string LevelIconController::placedOn(int k) const {
  return k < static_cast<int>(mPlacedNumbers.size()) ? mPlacedNumbers[static_cast<size_t>(k)] : std::string();
}

void LevelIconController::awake() {
  mIsEditable = false;
  const size_t children = object().childCount();
  // The board's own child count sets the order until a level is shown, with 3 when that count fits
  // no order.
  mOrder = orderForCount(children).value_or(3);
  mCheckedStatus.assign(static_cast<size_t>(mOrder * mOrder), false);
  for (int i = 0; i < mOrder * mOrder; ++i) {
    platform::SceneObject* c = cell(i);
    if (!c) continue;
    if (auto* button = c->get<platform::UiButton>()) button->onClick.add([this, i] { onNumberClicked(i); });
  }
  // Set just before the first draw, so an onEnable() that comes earlier draws nothing.
  mSetUp = true;
  updateUI();
}

void LevelIconController::onEnable() {
  if (mSetUp) updateUI();
}

void LevelIconController::update() {
  if (!mPendingLevel) return;
  const Level lv = std::move(*mPendingLevel);
  // Emptied whatever showLevel() returns, so a level that cannot be shown is not tried again each
  // frame.
  mPendingLevel.reset();
  showLevel(lv);
}

// Shown at the next update(); a second call before then replaces the first level.
void LevelIconController::setLevel(const Level& lv) { mPendingLevel = lv; }

// A level with fewer numbers than this board has cells (an order-3 level on an order-4 icon)
// cannot be shown and leaves the icon as it was.
bool LevelIconController::writeCellTexts(const std::vector<std::string>& items) {
  if (items.size() < object().childCount()) return false;
  for (size_t i = 0; i < object().childCount(); ++i) {
    platform::SceneObject* c = cell(static_cast<int>(i));
    if (!c) return false;
    if (auto* text = textOf(*c)) text->text = items[i];
  }
  return true;
}

void LevelIconController::applyPuzzle(const std::vector<std::string>& items) {
  const int cells = mOrder * mOrder;
  if (static_cast<int>(mCheckedStatus.size()) < cells) mCheckedStatus.resize(cells, false);
  // Reads mOrder x mOrder items, so the caller must have checked their number. "8, 0,6" flags the
  // second cell only, since the spaces are trimmed.
  for (int k = 0; k < cells; ++k) mCheckedStatus[k] = platform::text::trim(items[k]) == "0";
}

bool LevelIconController::parseSquareFileString(const std::string& str) {
  std::optional<Level> lv = Level::fromFileString(str, "", Level::RepeatedKeys::Refuse);
  return lv && showLevel(*lv);
}

// Fewer than 9 numbers, or fewer than this board has cells, cannot be shown.
bool LevelIconController::showSolution(const std::string& solution) {
  std::vector<std::string> items = platform::text::split(solution, ',');
  std::optional<int> order = orderForCount(items.size());
  // Refused before any member changes, so the former order and numbers stay.
  if (!order || items.size() < object().childCount()) return false;
  mOrder = *order;
  mNumberList.clear();
  for (const std::string& item : items) {
    // An empty item is dropped, which leaves the list short: nine items with one empty give 8
    // numbers. updateUI() then draws the board as holding no level and toLevelString() returns "".
    if (!item.empty()) mNumberList.push_back(item);
  }
  return writeCellTexts(items);
}

bool LevelIconController::showLevel(const Level& lv) {
  if (!showSolution(lv.mSolution.value_or(""))) return false;
  if (mCheckedStatus.empty()) mCheckedStatus.assign(static_cast<size_t>(mOrder * mOrder), false);
  // Without a puzzle the blank flags stay as they were, which on a fresh icon means no blank cell.
  if (lv.mPuzzle) {
    std::vector<std::string> items = platform::text::split(*lv.mPuzzle, ',');
    if (static_cast<int>(items.size()) < mOrder * mOrder) return false;
    applyPuzzle(items);
  }
  keepPlacedNumbers(lv);
  updateUI();
  return true;
}

void LevelIconController::keepPlacedNumbers(const Level& lv) {
  // Cleared before the tests, so the former level's numbers never show on the new one.
  mPlacedNumbers.clear();
  if (!mShowsKeptBoard) return;
  const std::optional<std::vector<int>> placed = placedNumbersOf(lv, mOrder);
  if (!placed) return;
  for (int number : *placed) mPlacedNumbers.push_back(number ? std::to_string(number) : std::string());
}

bool LevelIconController::parseSquareString(const std::string& sqr) {
  if (sqr.empty()) return false;
  std::vector<std::string> items = platform::text::split(sqr, ',');
  std::optional<int> order = orderForCount(items.size());
  if (!order) return false;
  mOrder = *order;
  // Changes the order and the cell texts but not mNumberList, so toLevelString() does not see
  // these numbers.
  return writeCellTexts(items);
}

bool LevelIconController::hasBlankCell() const {
  for (int k = 0; k < mOrder * mOrder; ++k) {
    if (isBlank(k)) return true;
  }
  return false;
}

std::string LevelIconController::toLevelString() const {
  const int cells = mOrder * mOrder;
  // The empty result marks an icon without a full level; LevelEditor blocks the save on it.
  if (static_cast<int>(mNumberList.size()) < cells || static_cast<int>(mCheckedStatus.size()) < cells) return {};
  std::string solution, puzzle;
  for (int k = 0; k < cells; ++k) {
    const char* sep = k + 1 < cells ? "," : "";
    solution += mNumberList[k] + sep;
    // Numbers 2, 7, 6 with the second cell flagged give "2,0,6". The same text goes in as the
    // current board, so a saved level starts with nothing placed.
    puzzle += (mCheckedStatus[k] ? std::string("0") : mNumberList[k]) + sep;
  }
  std::optional<Level> lv = Level::fromEntries({.solution = solution,
                                                .puzzle = puzzle,
                                                .current = puzzle,
                                                .unlocked = std::to_string(mUnlocked),
                                                .solutionUnlocked = std::to_string(mSLTUnlocked)});
  return lv ? lv->toFileString() : std::string();
}

void LevelIconController::onNumberClicked(int i) {
  if (!mIsEditable || i >= static_cast<int>(mCheckedStatus.size())) return;
  mCheckedStatus[i] = !mCheckedStatus[i];
  // Placed numbers belong to the blanks as they were, so one click drops them for the whole board.
  mPlacedNumbers.clear();
  updateUI();
}

void LevelIconController::disableAllButtons(platform::SceneObject& o) {
  if (auto* button = o.get<platform::UiButton>()) button->setEnabled(false);
  for (size_t i = 0; i < o.childCount(); ++i) {
    // An inactive child is passed over with everything below it.
    if (o.child(i)->activeSelf()) disableAllButtons(*o.child(i));
  }
}

// No level loaded: cells show their flag (lit or plain) and take no clicks.
void LevelIconController::drawNoLevel() {
  for (int k = 0; k < mOrder * mOrder; ++k) {
    platform::SceneObject* c = cell(k);
    if (!c) continue;
    if (auto* image = c->get<platform::UiImage>()) {
      enable(image);
      image->sprite = cellSprite(isBlank(k));
    }
    if (auto* button = c->get<platform::UiButton>()) button->setEnabled(false);
  }
}

// Reads mNumberList[k] unchecked; updateUI() calls it only when the list has exactly one number
// per cell.
void LevelIconController::drawCell(int k) {
  platform::SceneObject* c = cell(k);
  if (!c) return;
  auto* image = c->get<platform::UiImage>();
  enable(image);
  enable(c->get<platform::UiButton>());
  platform::UiText* text = textOf(*c);
  if (text) text->color = {0, 0, 0, 0.65f};
  switch (mShowingMode) {
    case SM_Normal: {
      const std::string placed = isBlank(k) ? placedOn(k) : std::string();
      // A given number gets the plain tile, a blank with a placed number the lit one, and an empty
      // blank the off sprite.
      if (image) image->sprite = !isBlank(k) ? cellSprite(false) : placed.empty() ? offSprite() : cellSprite(true);
      if (text) text->text = isBlank(k) ? placed : mNumberList[k];
      break;
    }
    case SM_ShowEvenNumbers:
      if (std::optional<int> n = platform::text::parseInt(mNumberList[k])) {
        tmp_ret = *n;
        // The lowest bit tells odd from even: 7 gives 1 and the off sprite, 4 gives 0 and the
        // plain tile. A number that does not parse leaves the sprite as it was.
        if (image) image->sprite = (tmp_ret & 1) ? offSprite() : cellSprite(false);
      }
      if (text) text->text.clear();
      break;
    case SM_ShowAll:
    case SM_ShowNothing:
      break;
  }
}

void LevelIconController::updateUI() {
  if (platform::SceneObject* parent = object().parent()) {
    if (auto* base = parent->get<platform::UiImage>()) {
      base->sprite = sprite_lookup::gridNamed("base", Game::Instance().mGridType);
    }
  }
  // Comes before the level test, so this mode leaves sprites and texts untouched. drawCell()
  // enables the cell buttons again once another mode draws a level.
  if (mShowingMode == SM_ShowNothing) {
    disableAllButtons(object());
    return;
  }
  if (static_cast<int>(mNumberList.size()) != mOrder * mOrder) {
    drawNoLevel();
    return;
  }
  for (int k = 0; k < mOrder * mOrder; ++k) drawCell(k);
}

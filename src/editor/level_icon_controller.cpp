#include "editor/level_icon_controller.h"

#include <map>
#include <optional>

#include "game/game.h"
#include "platform/text.h"
#include "platform/ui.h"

namespace {

using Entries = std::map<std::string, std::string>;

// The level file's reading rules: white space dropped, "key=value" pieces split at ';', pieces
// without exactly one '=' skipped. A key given twice makes the text unreadable.
std::optional<Entries> readEntries(const std::string& str) {
  Entries entries;
  for (const std::string& piece : platform::text::split(platform::text::removeWhitespace(str), ';')) {
    if (piece.empty()) continue;
    std::vector<std::string> kv = platform::text::split(piece, '=');
    if (kv.size() != 2) continue;
    if (!entries.emplace(kv[0], kv[1]).second) return std::nullopt;
  }
  return entries;
}

const platform::Sprite* offSprite() { return Game::Instance().GetSpriteByName("grid_off", "grid"); }
const platform::Sprite* cellSprite(bool active) {
  return Game::Instance().getGridSprite(active, Game::Instance().mGridType);
}

platform::UiText* textOf(platform::SceneObject& cell) { return cell.getInChildren<platform::UiText>(true); }

void enable(platform::Component* c) {
  if (c && !c->enabled()) c->setEnabled(true);
}

}  // namespace

int LevelIconController::orderForCount(size_t count) {
  if (count >= 25) return 5;
  if (count >= 16) return 4;
  return 3;
}

platform::SceneObject* LevelIconController::cell(int k) const {
  return object().findChild(std::to_string(k + 1));
}

bool LevelIconController::checked(int k) const {
  return k < static_cast<int>(mCheckedStatus.size()) && mCheckedStatus[k];
}

void LevelIconController::awake() {
  mIsEditable = false;
  const size_t children = object().childCount();
  mOrder = orderForCount(children);
  mCheckedStatus.assign(static_cast<size_t>(mOrder * mOrder), false);
  for (int i = 0; i < mOrder * mOrder; ++i) {
    platform::SceneObject* c = cell(i);
    if (!c) continue;
    if (auto* button = c->get<platform::UiButton>()) button->onClick.add([this, i] { onNumberClicked(i); });
  }
  mSetUp = true;
  updateUI();
}

void LevelIconController::onEnable() {
  if (mSetUp) updateUI();
}

void LevelIconController::update() {
  if (!mNeedUpdate) return;
  mNeedUpdate = false;
  parseSquareFileString(mSquareFileString);
}

void LevelIconController::setSquareFileString(const std::string& str) {
  mSquareFileString = str;
  mNeedUpdate = true;
}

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
  for (int k = 0; k < cells; ++k) mCheckedStatus[k] = platform::text::trim(items[k]) == "0";
}

bool LevelIconController::parseSquareFileString(const std::string& str) {
  if (str.empty()) return false;
  std::optional<Entries> entries = readEntries(str);
  if (!entries) return false;
  if (auto it = entries->find(Game::LEVEL_FILE_STRING_SOLUTION); it != entries->end()) {
    std::vector<std::string> items = platform::text::split(it->second, ',');
    if (items.size() < 9 || items.size() < object().childCount()) return false;
    mOrder = orderForCount(items.size());
    mNumberList.clear();
    for (const std::string& item : items) {
      if (!item.empty()) mNumberList.push_back(item);
    }
    if (!writeCellTexts(items)) return false;
  }
  if (mCheckedStatus.empty()) mCheckedStatus.assign(static_cast<size_t>(mOrder * mOrder), false);
  if (auto it = entries->find(Game::LEVEL_FILE_STRING_PUZZLE); it != entries->end()) {
    std::vector<std::string> items = platform::text::split(it->second, ',');
    if (static_cast<int>(items.size()) < mOrder * mOrder) return false;
    applyPuzzle(items);
  }
  updateUI();
  return true;
}

bool LevelIconController::parseSquareString(const std::string& sqr) {
  if (sqr.empty()) return false;
  std::vector<std::string> items = platform::text::split(sqr, ',');
  if (items.size() < 9) return false;
  mOrder = orderForCount(items.size());
  return writeCellTexts(items);
}

std::string LevelIconController::toLevelString() const {
  const int cells = mOrder * mOrder;
  if (static_cast<int>(mNumberList.size()) < cells || static_cast<int>(mCheckedStatus.size()) < cells) return {};
  std::string solution, puzzle;
  for (int k = 0; k < cells; ++k) {
    const char* sep = k + 1 < cells ? "," : ";";
    solution += mNumberList[k] + sep;
    puzzle += (mCheckedStatus[k] ? std::string("0") : mNumberList[k]) + sep;
  }
  return "SOLUTION=" + solution + "PUZZLE=" + puzzle + "CURRENT=" + puzzle + "UNLOCKED=" +
         std::to_string(mUnlocked) + ";SLTUNLOCKED=" + std::to_string(mSLTUnlocked) + ";";
}

void LevelIconController::onNumberClicked(int i) {
  if (!mIsEditable || i >= static_cast<int>(mCheckedStatus.size())) return;
  mCheckedStatus[i] = !mCheckedStatus[i];
  updateUI();
}

void LevelIconController::disableAllButtons(platform::SceneObject& o) {
  if (auto* button = o.get<platform::UiButton>()) button->setEnabled(false);
  for (size_t i = 0; i < o.childCount(); ++i) {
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
      image->sprite = cellSprite(checked(k));
    }
    if (auto* button = c->get<platform::UiButton>()) button->setEnabled(false);
  }
}

void LevelIconController::drawCell(int k) {
  platform::SceneObject* c = cell(k);
  if (!c) return;
  auto* image = c->get<platform::UiImage>();
  enable(image);
  enable(c->get<platform::UiButton>());
  platform::UiText* text = textOf(*c);
  if (text) text->color = {0, 0, 0, 0.65f};
  switch (mShowingMode) {
    case SM_Normal:
      if (image) image->sprite = checked(k) ? offSprite() : cellSprite(false);
      if (text) text->text = checked(k) ? std::string() : mNumberList[k];
      break;
    case SM_ShowEvenNumbers:
      if (std::optional<int> n = platform::text::parseInt(mNumberList[k])) {
        tmp_ret = *n;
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
      base->sprite = Game::Instance().getGridSpriteByName("base", Game::Instance().mGridType);
    }
  }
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

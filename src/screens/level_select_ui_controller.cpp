#include "screens/level_select_ui_controller.h"

#include <tuple>

#include "editor/level_icon_controller.h"
#include "game/level_puzzle.h"
#include "game/level_state_colours.h"
#include "i18n/language_manager.h"
#include "platform/core/text.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace {

// The catalogue leaves out unreadable files, so the list runs to its highest number, not its size.
int highestLevelNumber(const std::vector<Game::Level>& levels) {
  if (levels.empty()) return 0;
  return platform::text::parseInt(levels.back().mName.value_or("")).value_or(0);
}

}  // namespace

LevelSelectUIController::EntryLook LevelSelectUIController::entryLookFor(Game::UnlockType type) {
  switch (type) {
    case Game::UT_Unlocked:
    case Game::UT_InProgress: return {type, true, true, levelNumberColour(type)};
    default: return {Game::UT_Locked, false, false, std::nullopt};
  }
}

std::optional<float> LevelSelectUIController::scrollOffsetFor(int n, float cellHeight, float spacing, int columns,
                                                              float contentHeight, float viewHeight) {
  const float overflow = contentHeight - viewHeight;
  if (overflow <= 0 || columns <= 0) return std::nullopt;
  const float offset = (cellHeight + spacing) * static_cast<float>((n - 1) / columns);
  return offset > overflow ? overflow : offset;
}

void LevelSelectUIController::start() {
  hideLevelIcons();
  loadLevels();
}

float LevelSelectUIController::offsetShowing(float top, float bottom, float offset, float viewHeight) {
  if (top < offset || bottom - top > viewHeight) return top;
  if (bottom > offset + viewHeight) return bottom - viewHeight;
  return offset;
}

void LevelSelectUIController::update() {
  if (platform::keyReleased(platform::Key::Back) || platform::padPressed(platform::PadButton::B)) {
    platform::loadScene("start");
    return;
  }
  if (platform::keyPressed(platform::Key::Enter) || platform::padPressed(platform::PadButton::A)) {
    Play();
    return;
  }
  followKeys();
}

void LevelSelectUIController::followKeys() {
  using platform::Key;
  using platform::PadButton;
  const std::tuple<Key, PadButton, GridStep> steps[] = {{Key::Left, PadButton::DpadLeft, GridStep::Left},
                                                        {Key::Right, PadButton::DpadRight, GridStep::Right},
                                                        {Key::Up, PadButton::DpadUp, GridStep::Up},
                                                        {Key::Down, PadButton::DpadDown, GridStep::Down}};
  for (auto [key, button, step] : steps) {
    if (platform::keyPressed(key) || platform::padPressed(button)) moveSelection(step);
  }
}

void LevelSelectUIController::moveSelection(GridStep step) {
  std::optional<int> from = platform::text::parseInt(mSelectedLevelName);
  auto* grid = ScrollContent ? ScrollContent->get<platform::GridLayout>() : nullptr;
  if (!from || !grid) return;
  std::optional<int> to = steppedSelection(mOpenLevels, grid->columns, *from, step);
  if (!to) return;
  onLevelIconClick(std::to_string(*to));
  scrollToShow(*to);
}

void LevelSelectUIController::scrollToShow(int n) {
  auto* grid = ScrollContent ? ScrollContent->get<platform::GridLayout>() : nullptr;
  auto* view = mScrollView ? mScrollView->get<platform::ScrollView>() : nullptr;
  if (!grid || !view || grid->columns <= 0) return;
  // The row with half the gap to its neighbours either side, where the selection ring lies.
  const float ring = grid->spacing.y / 2;
  const float top = grid->padding + static_cast<float>((n - 1) / grid->columns) * (grid->cellSize.y + grid->spacing.y);
  view->setOffset(offsetShowing(top - ring, top + grid->cellSize.y + ring, view->offset(), view->viewportHeight()));
}

void LevelSelectUIController::keepSelectionInView() {
  if (std::optional<int> n = platform::text::parseInt(mSelectedLevelName)) scrollToShow(*n);
}

void LevelSelectUIController::hideLevelIcons() {
  if (!PreviewPanel) return;
  for (size_t i = 0; i < PreviewPanel->childCount(); ++i) PreviewPanel->child(i)->setActive(false);
}

void LevelSelectUIController::loadLevels() {
  Game& game = Game::Instance();
  const std::vector<Game::Level>* levels = Game::Instance().getLevelList(Game::Instance().mOrder);
  if (!levels) {
    platform::loadScene("start");
    return;
  }
  const int highest = highestLevelNumber(*levels);
  for (int n = 1; n <= highest; ++n) addEntry(n, game.getLevel(n, Game::Instance().mOrder));
  makeFirstPreview(*levels);
}

// A number missing from the catalogue (an unreadable level file) shows as a locked entry.
void LevelSelectUIController::addEntry(int n, const Game::Level* level) {
  if (!ScrollContent || !LevelIconPref) return;
  platform::SceneObject& entry = LevelIconPref(*ScrollContent);
  entry.setName("Level_" + std::to_string(n));
  const EntryLook look = entryLookFor(level ? Game::unlockTypeOf(*level) : Game::UT_Locked);
  if (auto* image = entry.get<platform::UiImage>()) image->sprite = Game::Instance().getLevelIconSprite(look.type);
  auto* button = entry.get<platform::UiButton>();
  if (button) button->interactable = look.enabled;
  mOpenLevels.push_back(button && level && look.enabled);
  if (auto* text = entry.getInChildren<platform::UiText>(true)) {
    text->text = look.showsNumber ? level->mName.value_or("") : "";
    if (look.textColor) text->color = *look.textColor;
  }
  if (button && level) {
    const std::string name = level->mName.value_or("");
    button->onClick.add([this, name] { onLevelIconClick(name); });
  }
}

// The lowest level in progress, scrolled into view; else level 1 where the list is.
void LevelSelectUIController::makeFirstPreview(const std::vector<Game::Level>& levels) {
  for (const Game::Level& level : levels) {
    if (Game::unlockTypeOf(level) == Game::UT_InProgress) {
      ScrollContentListToCurrentLevel();
      onLevelIconClick(level.mName.value_or(""));
      return;
    }
  }
  onLevelIconClick("1");
}

platform::SceneObject* LevelSelectUIController::previewBoardOf(int order) const {
  switch (order) {
    case 3: return LevelIcon3;
    case 4: return LevelIcon4;
    case 5: return LevelIcon5;
    default: return nullptr;
  }
}

void LevelSelectUIController::onLevelIconClick(const std::string& name) {
  hideLevelIcons();
  std::optional<int> n = platform::text::parseInt(name);
  const Game::Level* level = n ? Game::Instance().getLevel(*n, Game::Instance().mOrder) : nullptr;
  if (!level) return;
  mSelectedLevelName = name;
  markSelection();
  showBestTime(*level);
  if (PreviewTitle) {
    if (auto* title = PreviewTitle->getInChildren<platform::UiText>(true)) {
      title->text = LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::preview) +
                    "  " + mSelectedLevelName;
    }
  }
  platform::SceneObject* board = previewBoardOf(Game::Instance().mOrder);
  if (!board) return;
  if (auto* icon = board->getInChildren<LevelIconController>(true)) icon->setLevel(*level);
  board->setActive(true);
  if (PreviewPanel && board->parent() != PreviewPanel) board->setParent(PreviewPanel);
}

void LevelSelectUIController::markSelection() {
  if (!ScrollContent) return;
  const std::string selected = "Level_" + mSelectedLevelName;
  for (size_t i = 0; i < ScrollContent->childCount(); ++i) {
    platform::SceneObject& entry = *ScrollContent->child(i);
    if (platform::SceneObject* mark = entry.findChild(kSelectionMark)) mark->setActive(entry.name() == selected);
  }
}

// A level that cannot be played has no puzzle, so no best time either.
void LevelSelectUIController::showBestTime(const Game::Level& level) {
  if (!PreviewBestTime) return;
  const Game& game = Game::Instance();
  const std::optional<Puzzle> puzzle = puzzleOfLevel(level, game.mOrder);
  const std::optional<LevelStats> record = puzzle ? game.mStats.best(puzzle->identity) : std::nullopt;
  PreviewBestTime->setActive(record.has_value());
  auto* text = PreviewBestTime->get<platform::UiText>();
  if (!record || !text) return;
  text->text = platform::text::format(LanguageManager::Instance().getStringByKey("best_time"),
                                      {platform::text::clockText(record->bestTimeMs / 1000.0)});
}

void LevelSelectUIController::ScrollContentListToCurrentLevel() {
  startRoutine("ScrollContentListLater", ScrollContentListLater());
}

// One frame later, once the grid has laid out the new entries.
platform::Routine LevelSelectUIController::ScrollContentListLater() {
  co_await platform::nextFrame();
  std::optional<int> n = platform::text::parseInt(mSelectedLevelName);
  if (!n || !ScrollContent || !mScrollView) co_return;
  auto* grid = ScrollContent->get<platform::GridLayout>();
  auto* view = mScrollView->get<platform::ScrollView>();
  if (!grid || !view) co_return;
  std::optional<float> offset = scrollOffsetFor(*n, grid->cellSize.y, grid->spacing.y, grid->columns,
                                                view->contentHeight(), view->viewportHeight());
  if (offset) view->setOffset(*offset);
}

void LevelSelectUIController::Play() {
  if (mSelectedLevelName.empty()) return;
  std::optional<int> n = platform::text::parseInt(mSelectedLevelName);
  if (n && Game::Instance().setCurrentLevel(*n)) platform::loadScene("main");
}

/*
 * Builds the level list once at start, then keeps the selection, the preview and the grades up to
 * date frame by frame. Clicks, arrow keys and the first preview all select through
 * onLevelIconClick(), which sets mSelectedLevelName and refreshes the mark, best time, grade and
 * preview board from it. Level n is child n - 1 of ScrollContent and element n - 1 of mOpenLevels
 * and mUngraded, so entries have to be added in number order without gaps. The first scroll waits
 * a frame for the grid's layout, and grading waits for that scroll.
 */
#include "screens/level_select_ui_controller.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <tuple>

#include "editor/level_icon_controller.h"
#include "game/level_puzzle.h"
#include "game/level_state_colours.h"
#include "game/puzzle_grades.h"
#include "i18n/language_manager.h"
#include "kit/reader_lines.h"
#include "platform/core/text.h"
#include "platform/input.h"
#include "platform/ui.h"

namespace {

// The catalogue leaves out unreadable files, so the list runs to its highest number, not its size.
int highestLevelNumber(const std::vector<Game::Level>& levels) {
  // Reads only the last level's name, so the list has to be sorted by number. An empty list or a
  // name that is no number gives 0, and then no entries are made.
  if (levels.empty()) return 0;
  return platform::text::parseInt(levels.back().mName.value_or("")).value_or(0);
}

// What a screen reader calls the entry of level `n`: its number and its state.
std::string readerName(int n, LevelState state) {
  // The state's numeric value is the index here, so the keys must stay in the order of
  // LevelState's enumerators.
  constexpr std::array<const char*, 4> keys{"reader_level_locked", "reader_level_open", "reader_level_half_done",
                                            "reader_level_solved"};
  return platform::text::format(LanguageManager::Instance().getStringByKey(keys[static_cast<std::size_t>(state)]),
                                {std::to_string(n)});
}

}  // namespace

LevelSelectUIController::EntryLook LevelSelectUIController::entryLookFor(LevelState state) {
  const std::optional<platform::Color> number = levelStateColours(state, Game::Instance().theme()).number;
  switch (state) {
    case LevelState::Open: return {state, "entry_open", true, true, number};
    case LevelState::HalfDone: return {state, "entry_half_done", true, true, number};
    case LevelState::Solved: return {state, "entry_solved", true, true, number};
    case LevelState::Locked: break;
  }
  // Locked leaves the switch and lands here: no number, no clicks and no colour of its own, so the
  // template's colour stays.
  return {LevelState::Locked, "entry_locked", false, false, std::nullopt};
}

std::string LevelSelectUIController::gradeSpriteName(int grade) { return "grade_" + std::to_string(grade); }

std::optional<float> LevelSelectUIController::scrollOffsetFor(int n, float cellHeight, float spacing, int columns,
                                                              float contentHeight, float viewHeight) {
  // With cells of 100, a spacing of 20 and 4 columns, level 6 is in row 5 / 4 = 1 and gives 120.
  // Level 14 is in row 3 and gives 360, but content of 900 in a view of 600 can scroll by 300
  // only, so the result is 300.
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
  // In a view of 400, a span from 350 to 470 needs offset 70 when the list is at 0, which puts its
  // bottom on the view's lower edge. From offset 500 the span starts above the view, so its top,
  // 350, is the answer. A span already in view leaves the offset alone.
  if (top < offset || bottom - top > viewHeight) return top;
  if (bottom > offset + viewHeight) return bottom - viewHeight;
  return offset;
}

void LevelSelectUIController::update() {
  if (platform::keyReleased(platform::Key::Back) || platform::padPressed(platform::PadButton::B)) {
    platform::loadScene("start");
    // Leaving here keeps a key pressed in the same frame from also playing a level or moving the
    // selection.
    return;
  }
  if (platform::keyPressed(platform::Key::Enter) || platform::padPressed(platform::PadButton::A)) {
    Play();
    return;
  }
  // The keys come before the grading, so that rows scrolled into view by this frame's step are the
  // ones graded.
  followKeys();
  gradeEntriesInView();
}

void LevelSelectUIController::followKeys() {
  using platform::Key;
  using platform::PadButton;
  const std::tuple<Key, PadButton, GridStep> steps[] = {{Key::Left, PadButton::DpadLeft, GridStep::Left},
                                                        {Key::Right, PadButton::DpadRight, GridStep::Right},
                                                        {Key::Up, PadButton::DpadUp, GridStep::Up},
                                                        {Key::Down, PadButton::DpadDown, GridStep::Down}};
  // The directions are tried one after the other, so Right and Down pressed in the same frame make
  // two steps, the second from where the first ended.
  for (auto [key, button, step] : steps) {
    if (platform::keyPressed(key) || platform::padPressed(button)) moveSelection(step);
  }
}

void LevelSelectUIController::moveSelection(GridStep step) {
  std::optional<int> from = platform::text::parseInt(mSelectedLevelName);
  auto* grid = ScrollContent ? ScrollContent->get<platform::GridLayout>() : nullptr;
  // Without a selected level there is no place to step from, and without the grid no column count
  // for up and down.
  if (!from || !grid) return;
  std::optional<int> to = steppedSelection(mOpenLevels, grid->columns, *from, step);
  if (!to) return;
  // Selecting goes the same way as a click, but only a key step scrolls as well, since a clicked
  // entry is already under the pointer.
  onLevelIconClick(std::to_string(*to));
  scrollToShow(*to);
}

void LevelSelectUIController::scrollToShow(int n) {
  auto* grid = ScrollContent ? ScrollContent->get<platform::GridLayout>() : nullptr;
  auto* view = mScrollView ? mScrollView->get<platform::ScrollView>() : nullptr;
  if (!grid || !view || grid->columns <= 0) return;
  // The row with half the gap to its neighbours either side, where the selection ring lies.
  const float ring = grid->spacing.y / 2;
  // With a padding of 10, cells of 100, a gap of 20 and 4 columns, level 6 is in row 1: its top is
  // 10 + 120 = 130, and with a ring of 10 the span to show runs from 120 to 240.
  const float top = grid->padding + static_cast<float>((n - 1) / grid->columns) * (grid->cellSize.y + grid->spacing.y);
  view->setOffset(offsetShowing(top - ring, top + grid->cellSize.y + ring, view->offset(), view->viewportHeight()));
}

void LevelSelectUIController::keepSelectionInView() {
  if (std::optional<int> n = platform::text::parseInt(mSelectedLevelName)) scrollToShow(*n);
}

void LevelSelectUIController::hideLevelIcons() {
  // Switches off whatever lies directly under PreviewPanel, so a board has to be a child of it to
  // be hidden here.
  if (!PreviewPanel) return;
  for (size_t i = 0; i < PreviewPanel->childCount(); ++i) PreviewPanel->child(i)->setActive(false);
}

// Expects ScrollContent and the two per-level vectors to be empty, since entries are only
// appended. Without a list for the chosen order it goes back to the start screen.
void LevelSelectUIController::loadLevels() {
  Game& game = Game::Instance();
  const std::vector<Game::Level>* levels = Game::Instance().getLevelList(Game::Instance().mOrder);
  if (!levels) {
    platform::loadScene("start");
    return;
  }
  const int highest = highestLevelNumber(*levels);
  // Numbers missing from the catalogue still get an entry, which keeps child index and level
  // number in step.
  for (int n = 1; n <= highest; ++n) addEntry(n, game.getLevel(n, Game::Instance().mOrder));
  makeFirstPreview(*levels);
}

// A number missing from the catalogue (an unreadable level file) shows as a locked entry.
void LevelSelectUIController::addEntry(int n, const Game::Level* level) {
  if (!ScrollContent || !LevelIconPref) return;
  platform::SceneObject& entry = LevelIconPref(*ScrollContent);
  entry.setName("Level_" + std::to_string(n));
  const EntryLook look = entryLookFor(levelStateOf(level, Game::Instance().mOrder));
  entry.add<ReaderName>(readerName(n, look.state));
  if (auto* image = entry.get<platform::UiImage>()) {
    image->sprite = Game::Instance().GetSpriteByName(look.sprite, "levels");
  }
  auto* button = entry.get<platform::UiButton>();
  // A locked entry's button is switched off whole, so its face is drawn as the art paints it
  // (the padlock says it is locked) instead of faded to half, where the padlock would not read.
  if (button) {
    button->interactable = look.enabled;
    button->setEnabled(look.enabled);
  }
  // The arrow keys step over these flags, so an entry counts as open only when it has a button, a
  // level and a look that is enabled.
  mOpenLevels.push_back(button && level && look.enabled);
  // Only open entries wait for a grade; for locked ones the flag is false from the start.
  mUngraded.push_back(mOpenLevels.back());
  if (auto* text = entry.getInChildren<platform::UiText>(true)) {
    // The level is read without a null check, which relies on a missing level having got the
    // locked look, whose showsNumber is false.
    text->text = look.showsNumber ? level->mName.value_or("") : "";
    if (look.textColor) text->color = *look.textColor;
  }
  if (button && level) {
    // The handler keeps its own copy of the name, so a later click does not depend on the
    // catalogue's Level object.
    const std::string name = level->mName.value_or("");
    button->onClick.add([this, name] { onLevelIconClick(name); });
  }
}

// The lowest level in progress, scrolled into view; else level 1 where the list is.
void LevelSelectUIController::makeFirstPreview(const std::vector<Game::Level>& levels) {
  // Relies on the list running from the lowest number up, so that the first match is the lowest
  // level in progress.
  for (const Game::Level& level : levels) {
    if (Game::unlockTypeOf(level) == Game::UT_InProgress) {
      // May come before the selection is made: the routine reads mSelectedLevelName only after its
      // one-frame wait.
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
  // The old preview goes before the name is checked. For a name that leads to no level the
  // function then stops, with the previous selection and its mark unchanged.
  hideLevelIcons();
  std::optional<int> n = platform::text::parseInt(name);
  const Game::Level* level = n ? Game::Instance().getLevel(*n, Game::Instance().mOrder) : nullptr;
  if (!level) return;
  mSelectedLevelName = name;
  markSelection();
  showBestTime(*level);
  showGrade(*level);
  if (PreviewTitle) {
    if (auto* title = PreviewTitle->getInChildren<platform::UiText>(true)) {
      title->text = LanguageManager::Instance().getStringByEnumValue(LanguageManager::GameLanguageString::preview) +
                    "  " + mSelectedLevelName;
    }
  }
  platform::SceneObject* board = previewBoardOf(Game::Instance().mOrder);
  // Orders other than 3, 4 and 5 have no board; the selection, title, grade and best time are
  // already updated by then.
  if (!board) return;
  // The board gets its level before it is switched on, so it does not appear with the previous
  // one.
  if (auto* icon = board->getInChildren<LevelIconController>(true)) icon->setLevel(*level);
  board->setActive(true);
  // Once under PreviewPanel, the board is among the children that hideLevelIcons() switches off at
  // the next selection.
  if (PreviewPanel && board->parent() != PreviewPanel) board->setParent(PreviewPanel);
}

void LevelSelectUIController::markSelection() {
  if (!ScrollContent) return;
  // Has to match the name given in addEntry() character for character: selecting "7" marks the
  // entry "Level_7" and clears the mark of the others.
  const std::string selected = "Level_" + mSelectedLevelName;
  for (size_t i = 0; i < ScrollContent->childCount(); ++i) {
    platform::SceneObject& entry = *ScrollContent->child(i);
    if (platform::SceneObject* mark = entry.findChild(kSelectionMark)) mark->setActive(entry.name() == selected);
  }
}

namespace {

// Grading takes at most this much of a frame (past its first entry), so a page of order-5 boards
// fills in over a few frames rather than holding up the one that opens the screen.
constexpr auto kGradingPerFrame = std::chrono::milliseconds(4);

}  // namespace

// The open entries in the rows the view shows get their grade, once; none while the list waits
// for its first scroll, which would take it elsewhere.
void LevelSelectUIController::gradeEntriesInView() {
  auto* grid = ScrollContent ? ScrollContent->get<platform::GridLayout>() : nullptr;
  auto* view = mScrollView ? mScrollView->get<platform::ScrollView>() : nullptr;
  const float row = grid ? grid->cellSize.y + grid->spacing.y : 0;
  // The row height and column count are checked here because the code below divides by the one and
  // multiplies by the other.
  if (mFirstScrollPending || !view || row <= 0 || grid->columns <= 0) return;
  // With rows of 120, a padding of 10, 4 columns and an offset of 260, the first row is 250 / 120
  // = 2, so grading starts at index 8. A view of 400 ends in row 650 / 120 = 5, so end is 24 and
  // levels 9 to 24 are covered. The max keeps an offset smaller than the padding from giving a
  // negative index.
  const int first = std::max(0, static_cast<int>((view->offset() - grid->padding) / row)) * grid->columns;
  const int end =
      (static_cast<int>((view->offset() + view->viewportHeight() - grid->padding) / row) + 1) * grid->columns;
  // The last row may be partly filled and the view may reach below the list, so the range is cut
  // to the entries that exist.
  const int count = std::min({end, static_cast<int>(mUngraded.size()), static_cast<int>(ScrollContent->childCount())});
  const auto began = std::chrono::steady_clock::now();
  for (int i = first; i < count && std::chrono::steady_clock::now() - began < kGradingPerFrame; ++i) {
    if (!mUngraded[static_cast<size_t>(i)]) continue;
    // Cleared before the grade is known, so a level without a grade is not tried again in later
    // frames. Entries left over when the time is up keep their flag and are picked up by the next
    // update().
    mUngraded[static_cast<size_t>(i)] = false;
    const Game::Level* level = Game::Instance().getLevel(i + 1, Game::Instance().mOrder);
    platform::SceneObject* mark = ScrollContent->child(static_cast<size_t>(i))->findChild(kGradeMark);
    showGradeMark(mark, level ? PuzzleGrades::Instance().gradeOf(*level, Game::Instance().mOrder) : std::nullopt);
  }
}

// Shows the pips of `grade` on `mark`'s image; hides the mark when there is no grade.
void LevelSelectUIController::showGradeMark(platform::SceneObject* mark, std::optional<int> grade) {
  if (!mark) return;
  mark->setActive(grade.has_value());
  if (auto* image = mark->get<platform::UiImage>(); image && grade) {
    image->sprite = Game::Instance().GetSpriteByName(gradeSpriteName(*grade), "levels");
  }
}

void LevelSelectUIController::showGrade(const Game::Level& level) {
  if (!PreviewGrade) return;
  const std::optional<int> grade = PuzzleGrades::Instance().gradeOf(level, Game::Instance().mOrder);
  PreviewGrade->setActive(grade.has_value());
  // The pips are set even without a grade, which hides them; the text below is only written when
  // there is one.
  showGradeMark(PreviewGrade->findChild(kGradeMark), grade);
  auto* text = PreviewGrade->getInChildren<platform::UiText>(true);
  if (!grade || !text) return;
  text->text =
      platform::text::format(LanguageManager::Instance().getStringByKey("difficulty"), {std::to_string(*grade)});
}

// A level that cannot be played has no puzzle, so no best time either.
void LevelSelectUIController::showBestTime(const Game::Level& level) {
  if (!PreviewBestTime) return;
  const Game& game = Game::Instance();
  const std::optional<Puzzle> puzzle = puzzleOfLevel(level, game.mOrder);
  // Records are looked up by the puzzle's identity, not by the level's number.
  const std::optional<LevelStats> record = puzzle ? game.mStats.best(puzzle->identity) : std::nullopt;
  PreviewBestTime->setActive(record.has_value());
  auto* text = PreviewBestTime->get<platform::UiText>();
  if (!record || !text) return;
  // The record is in milliseconds and is passed on in seconds: 83500 becomes 83.5.
  text->text = platform::text::format(LanguageManager::Instance().getStringByKey("best_time"),
                                      {platform::text::clockText(record->bestTimeMs / 1000.0)});
}

void LevelSelectUIController::ScrollContentListToCurrentLevel() {
  // Holds back gradeEntriesInView() until the routine has run, so no time is spent on rows about
  // to scroll away.
  mFirstScrollPending = true;
  startRoutine("ScrollContentListLater", ScrollContentListLater());
}

// One frame later, once the grid has laid out the new entries.
platform::Routine LevelSelectUIController::ScrollContentListLater() {
  co_await platform::nextFrame();
  // Cleared ahead of the checks below, as any of them may end the routine early and grading would
  // otherwise never begin.
  mFirstScrollPending = false;
  std::optional<int> n = platform::text::parseInt(mSelectedLevelName);
  if (!n || !ScrollContent || !mScrollView) co_return;
  auto* grid = ScrollContent->get<platform::GridLayout>();
  auto* view = mScrollView->get<platform::ScrollView>();
  if (!grid || !view) co_return;
  std::optional<float> offset = scrollOffsetFor(*n, grid->cellSize.y, grid->spacing.y, grid->columns,
                                                view->contentHeight(), view->viewportHeight());
  // No offset means the whole list fits in the view, which then stays where it is.
  if (offset) view->setOffset(*offset);
}

void LevelSelectUIController::Play() {
  if (mSelectedLevelName.empty()) return;
  std::optional<int> n = platform::text::parseInt(mSelectedLevelName);
  // The scene changes only when the game accepts the level as the current one; otherwise the list
  // stays open.
  if (n && Game::Instance().setCurrentLevel(*n)) platform::loadScene("main");
}

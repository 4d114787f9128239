// The level list of the chosen order: a scrolling grid of entries (locked, open, half done,
// solved, each with its own shape; the open ones with their grade) with the selected one marked,
// a preview mini board of the selected level under "<preview>  <n>" with its grade and best
// time, and the play button. Grades are worked out as entries come into view, a few
// milliseconds' worth a frame (PuzzleGrades keeps them for the run), so the screen opens without
// grading the whole order. It opens on the first level in progress, scrolled to its row. The
// arrow keys (or the d-pad) move the selection over the open levels, the list scrolling to keep
// it in view; Enter (pad A) plays it; the back key (pad B) leads to the start screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/level_state.h"
#include "platform/core/geometry.h"
#include "platform/routine.h"
#include "platform/scene.h"
#include "screens/level_grid_steps.h"

class LevelSelectUIController : public platform::Behaviour {
 public:
  platform::SceneObject* mScrollView = nullptr;    // carries the ScrollView
  platform::SceneObject* ScrollContent = nullptr;  // carries the GridLayout; entries go here
  // Makes one list entry under the given parent: a UI button with its background image on the
  // entry's own object, a UI text among its children, a hidden child kSelectionMark shown
  // while the entry is selected and a hidden UI image kGradeMark for the level's grade.
  std::function<platform::SceneObject&(platform::SceneObject& parent)> LevelIconPref;
  // The preview mini boards of orders 3, 4 and 5; the one of the chosen order goes under PreviewPanel.
  platform::SceneObject* LevelIcon3 = nullptr;
  platform::SceneObject* LevelIcon4 = nullptr;
  platform::SceneObject* LevelIcon5 = nullptr;
  platform::SceneObject* PreviewPanel = nullptr;
  platform::SceneObject* PreviewTitle = nullptr;  // carries the "<preview>  <n>" text
  platform::SceneObject* PreviewBestTime = nullptr;  // carries the best time; hidden without a record
  // Holds the grade's text (a UI text among its children) and a child kGradeMark (UI image) for
  // its pips; hidden for a level without a grade.
  platform::SceneObject* PreviewGrade = nullptr;

  static inline const std::string kSelectionMark = "SelectionMark";
  static inline const std::string kGradeMark = "GradeMark";

  // How an entry looks in a state.
  struct EntryLook {
    LevelState state;
    const char* sprite;  // of the "levels" sheet
    bool enabled;
    bool showsNumber;
    std::optional<platform::Color> textColor;  // none: the template's own colour
  };
  static EntryLook entryLookFor(LevelState state);
  // The "levels" sprite of a grade's pips, grade_1 to grade_5.
  static std::string gradeSpriteName(int grade);

  // The scroll offset that brings level n's row to the top of the view, clamped to what the
  // list can scroll; none when the whole list fits in the view.
  static std::optional<float> scrollOffsetFor(int n, float cellHeight, float spacing, int columns,
                                              float contentHeight, float viewHeight);
  // The scroll offset nearest to `offset` that shows the whole span from `top` to `bottom` of the
  // content (a span taller than the view shows its top).
  static float offsetShowing(float top, float bottom, float offset, float viewHeight);

  void loadLevels();
  void hideLevelIcons();
  void onLevelIconClick(const std::string& name);
  void ScrollContentListToCurrentLevel();
  void Play();
  // Scrolls the list as little as it takes to show the selected entry whole (after the list was
  // laid out again for another window shape).
  void keepSelectionInView();

  const std::string& selectedLevelName() const { return mSelectedLevelName; }

  void start() override;
  void update() override;

 private:
  void addEntry(int n, const Game::Level* level);
  void makeFirstPreview(const std::vector<Game::Level>& levels);
  platform::SceneObject* previewBoardOf(int order) const;
  platform::Routine ScrollContentListLater();
  void followKeys();
  void moveSelection(GridStep step);
  void markSelection();
  void showBestTime(const Game::Level& level);
  void showGrade(const Game::Level& level);
  void gradeEntriesInView();
  static void showGradeMark(platform::SceneObject* mark, std::optional<int> grade);
  void scrollToShow(int n);

  std::string mSelectedLevelName;
  std::vector<bool> mOpenLevels;  // per level number - 1: the entry takes clicks
  std::vector<bool> mUngraded;    // per level number - 1: an open entry whose grade is still to show
  bool mFirstScrollPending = false;  // the scroll to the current level waits for the next frame
};

// Grades on the level select: every open entry in view shows its puzzle's grade as pips, locked
// ones none; entries are graded as they come into view, each puzzle once a run; the preview shows
// the grade in words and pips; the grade is the puzzle's, whatever the player has placed; a level
// that cannot be completed shows none.
#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/level_puzzle.h"
#include "game/puzzle_grades.h"
#include "platform/core/files.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "rules/solver.h"
#include "scenes/level_scene.h"
#include "screens/level_select_ui_controller.h"

#include "level_progress.h"

namespace {

using platform::SceneObject;
using UI = LevelSelectUIController;

class LevelGrades : public ::testing::Test {
 protected:
  platform::Harness harness;

  UI& open(int order) {
    scenes::registerLevelScene();
    platform::registerScene("start", [] {});
    Game::Instance().setOrder(order);
    harness.loadScene("level");
    harness.step(3);
    gradeThePage();
    return *platform::findAll<UI>().at(0);
  }
  // Grading takes a few milliseconds a frame: steps until a frame grades nothing more.
  void gradeThePage() {
    for (std::size_t graded = 0; graded != PuzzleGrades::Instance().graded();) {
      graded = PuzzleGrades::Instance().graded();
      harness.step();
    }
  }
  static SceneObject& entry(int n) { return *platform::findObject("Level_" + std::to_string(n)); }
  static SceneObject& entryMark(int n) { return *entry(n).findChild(UI::kGradeMark); }
  static SceneObject& preview() { return *platform::findObject("PreviewGrade"); }
  static platform::ScrollView& view() { return *platform::findAll<platform::ScrollView>().at(0); }
  // The grade of level n's puzzle, from the solver itself.
  static int gradeOfPuzzle(int n, int order) {
    const std::optional<Puzzle> puzzle = puzzleOfLevel(*Game::Instance().getLevel(n, order), order);
    return gradeBoard(SolverBoard{order, puzzle->givens}).value().level;
  }
  static const platform::Sprite* pips(int grade) {
    return Game::Instance().GetSpriteByName(UI::gradeSpriteName(grade), "levels");
  }
  // The entries whose rows the list shows, as level numbers.
  static std::vector<int> inView() {
    std::vector<int> shown;
    for (int n = 1; platform::findObject("Level_" + std::to_string(n)); ++n) {
      const platform::Rect r = entry(n).get<platform::UiRect>()->screenRect();
      const platform::Rect v = view().object().get<platform::UiRect>()->screenRect();
      if (r.y + r.h > v.y && r.y < v.y + v.h) shown.push_back(n);
    }
    return shown;
  }
};

TEST_F(LevelGrades, OpenEntriesInViewShowTheirPuzzlesGradeAndLockedOnesNone) {
  ASSERT_TRUE(level_progress::makeProgress(4, 40));  // 1 to 42 open, the rest locked
  open(4);
  const std::vector<int> shown = inView();
  ASSERT_FALSE(shown.empty());
  // The list opened scrolled to level 41: the rows it passed over were never graded.
  ASSERT_GT(shown.front(), 1);
  EXPECT_FALSE(entryMark(1).activeSelf());
  for (int n : shown) {
    SCOPED_TRACE(n);
    const bool openLevel = n <= 42;
    EXPECT_EQ(entryMark(n).activeSelf(), openLevel);
    if (openLevel) {
      EXPECT_EQ(entryMark(n).get<platform::UiImage>()->sprite, pips(gradeOfPuzzle(n, 4)));
    }
  }
}

TEST_F(LevelGrades, EntriesAreGradedAsTheyComeIntoViewEachPuzzleOnce) {
  ASSERT_TRUE(level_progress::makeProgress(4, 200));  // every level solved: the list opens at its top
  open(4);
  // Only the rows in view are graded when the screen opens, not the whole order.
  const size_t openedWith = PuzzleGrades::Instance().graded();
  EXPECT_GT(openedWith, 0u);
  EXPECT_LT(openedWith, 60u);
  EXPECT_FALSE(entryMark(200).activeSelf());
  view().setOffset(view().maxOffset());
  harness.step();
  gradeThePage();
  for (int n : inView()) EXPECT_TRUE(entryMark(n).activeSelf()) << n;
  EXPECT_TRUE(entryMark(200).activeSelf());
  // Back at the top and open again: nothing graded twice.
  view().setOffset(0);
  harness.step();
  gradeThePage();
  const size_t afterScroll = PuzzleGrades::Instance().graded();
  open(4);
  EXPECT_EQ(PuzzleGrades::Instance().graded(), afterScroll);
}

TEST_F(LevelGrades, ThePreviewShowsTheGradeInWordsAndPips) {
  ASSERT_TRUE(level_progress::makeProgress(5, 30));
  UI& ui = open(5);
  for (int n : {1, 12, 31}) {
    SCOPED_TRACE(n);
    ui.onLevelIconClick(std::to_string(n));
    harness.step();
    const int grade = gradeOfPuzzle(n, 5);
    ASSERT_TRUE(preview().activeInHierarchy());
    EXPECT_EQ(preview().getInChildren<platform::UiText>(true)->text, "Difficulty " + std::to_string(grade) + "/5");
    EXPECT_EQ(preview().findChild(UI::kGradeMark)->get<platform::UiImage>()->sprite, pips(grade));
  }
}

// A magic square of order 4 with ten blanks; its kept board has filled all but one of them.
const std::string kSolution = "16,3,2,13,5,10,11,8,9,6,7,12,4,15,14,1";
const std::string kPuzzle = "16,0,0,13,0,10,0,8,0,0,7,0,4,0,0,1";
const std::string kNearlyDone = "16,3,2,13,5,10,11,8,9,6,7,12,4,15,0,1";
const std::string kNotMagic = "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16";

void writeLevel(const platform::Harness& h, int n, const std::string& solution, const std::string& puzzle,
                const std::string& current) {
  platform::createFolder(h.persistentPath() + "/ms4");
  platform::writeFileAtomic(h.persistentPath() + "/ms4/level_" + std::to_string(n) + ".txt",
                            "SOLUTION=" + solution + ";PUZZLE=" + puzzle + ";CURRENT=" + current +
                                ";UNLOCKED=1;SLTUNLOCKED=0;");
}

TEST_F(LevelGrades, AHalfDoneLevelShowsItsPuzzlesGradeNotItsBoards) {
  writeLevel(harness, 1, kSolution, kPuzzle, kNearlyDone);
  UI& ui = open(4);
  const int boardGrade =
      gradeBoard(SolverBoard{4, {16, 3, 2, 13, 5, 10, 11, 8, 9, 6, 7, 12, 4, 15, 0, 1}}).value().level;
  const int puzzleGrade = gradeOfPuzzle(1, 4);
  ASSERT_NE(puzzleGrade, boardGrade) << "the fixture must tell the two apart";
  ui.onLevelIconClick("1");
  harness.step();
  EXPECT_EQ(entryMark(1).get<platform::UiImage>()->sprite, pips(puzzleGrade));
  EXPECT_EQ(preview().findChild(UI::kGradeMark)->get<platform::UiImage>()->sprite, pips(puzzleGrade));
}

TEST_F(LevelGrades, ALevelThatCannotBeCompletedShowsNoGrade) {
  writeLevel(harness, 1, kNotMagic, "1,0,3,4,5,6,7,8,9,10,11,12,13,14,15,0", "");
  writeLevel(harness, 2, kSolution, kPuzzle, kPuzzle);
  UI& ui = open(4);
  ui.onLevelIconClick("1");
  harness.step();
  EXPECT_FALSE(entryMark(1).activeSelf());
  EXPECT_FALSE(preview().activeSelf());
  EXPECT_TRUE(entryMark(2).activeSelf());
  ui.onLevelIconClick("2");
  harness.step();
  EXPECT_TRUE(preview().activeSelf());
}

}  // namespace

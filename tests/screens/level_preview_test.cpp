// The level select preview: the board as the player left it (the numbers a CURRENT that fits the
// level places, else the puzzle) and the best time of a level won before.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "rules/board_model.h"
#include "rules/puzzle.h"
#include "game/game.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/level_scene.h"
#include "screens/level_select_ui_controller.h"

namespace {

using platform::SceneObject;

// Row by row, 2 7 6 / 9 5 1 / 4 3 8: each row, column and diagonal adds up to 15.
const std::vector<int> kSolution = {2, 7, 6, 9, 5, 1, 4, 3, 8};
const std::vector<int> kPuzzle = {2, 0, 6, 0, 5, 0, 4, 0, 8};  // 7, 9, 1 and 3 to place

std::string joined(const std::vector<int>& numbers) {
  std::string s;
  for (size_t k = 0; k < numbers.size(); ++k) s += (k ? "," : "") + std::to_string(numbers[k]);
  return s;
}

// The solution is the same for each level; only the puzzle and the kept board vary. UNLOCKED=1
// leaves the level open with its board unfinished.
std::string levelText(const std::string& current, const std::vector<int>& puzzle = kPuzzle) {
  return "SOLUTION=" + joined(kSolution) + ";PUZZLE=" + joined(puzzle) + ";CURRENT=" + current +
         ";UNLOCKED=1;SLTUNLOCKED=0;";
}

// The eight levels of order 3, each from its own text, and the level screen on them.
class Preview : public ::testing::Test {
 protected:
  platform::Harness harness;

  // Text i becomes level i + 1. The files are written before the order is set and the scene
  // loaded, so that the game finds these levels when it reads them.
  LevelSelectUIController& open(const std::vector<std::string>& levelTexts) {
    const std::string folder = harness.persistentPath() + "/ms3";
    platform::createFolder(folder);
    for (size_t i = 0; i < levelTexts.size(); ++i) {
      platform::writeFileAtomic(folder + "/level_" + std::to_string(i + 1) + ".txt", levelTexts[i]);
    }
    scenes::registerLevelScene();
    platform::registerScene("start", [] {});
    Game::Instance().setOrder(3);
    harness.loadScene("level");
    harness.step(3);
    return *platform::findAll<LevelSelectUIController>().at(0);
  }
  // Calls the click handler directly with the level's number as text, so an entry need not be
  // scrolled into view first.
  void preview(LevelSelectUIController& ui, int n) {
    ui.onLevelIconClick(std::to_string(n));
    harness.step();
  }
  // Cells count from 0 here, but the icon's children are named from 1: cell 0 is the child "1".
  static SceneObject& cell(int k) {
    return *platform::findObject("LevelIcon3")->findChild("Icon")->findChild(std::to_string(k + 1));
  }
  static std::string text(int k) { return cell(k).getInChildren<platform::UiText>(true)->text; }
  static const platform::Sprite* sprite(int k) { return cell(k).get<platform::UiImage>()->sprite; }
  static SceneObject& bestTime() { return *platform::findObject("PreviewBestTime"); }
};

// When fits is true, shown holds the same numbers as current; otherwise it is the bare puzzle.
struct CurrentCase {
  const char* what;
  std::string current;
  bool fits;
  std::vector<int> shown;  // per cell, 0 for an empty one
};

// Whether the play board would open the level with this CURRENT.
bool boardRestores(const std::string& current) {
  std::vector<int> numbers;
  for (const std::string& entry : platform::text::split(current, ',')) {
    std::optional<int> n = platform::text::parseInt(entry);
    // An entry that is no number rules the text out before the board is asked.
    if (!n) return false;
    numbers.push_back(*n);
  }
  // A fresh board for each call, so that one case's numbers cannot reach the next.
  BoardModel board(3, kPuzzle, kSolution);
  return board.restore(numbers);
}

TEST_F(Preview, ShowsTheNumbersAFittingCurrentPlacesElseThePuzzle) {
  // Fitting does not mean correct: 1 stands where the solution has 7, yet it is one of the free
  // numbers 7, 9, 1 and 3. The 5 on a blank fails because the puzzle already gives it in the
  // centre.
  const CurrentCase cases[] = {
      {"half done", "2,7,6,0,5,0,4,3,8", true, {2, 7, 6, 0, 5, 0, 4, 3, 8}},
      {"a free number on another blank", "2,1,6,0,5,0,4,0,8", true, {2, 1, 6, 0, 5, 0, 4, 0, 8}},
      {"nothing placed", joined(kPuzzle), true, kPuzzle},
      {"a given number changed", "3,7,6,0,5,0,4,3,8", false, kPuzzle},
      {"a free number twice", "2,7,6,7,5,0,4,0,8", false, kPuzzle},
      {"a given number on a blank", "2,5,6,0,5,0,4,0,8", false, kPuzzle},
      {"too few numbers", "2,7,6,0,5,0,4,3", false, kPuzzle},
      {"no board kept", "", false, kPuzzle},
  };
  std::vector<std::string> texts;
  // One level per case, all written before the screen opens; order 3 has eight levels, so a ninth
  // case would need another order or a second opening.
  for (const CurrentCase& c : cases) texts.push_back(levelText(c.current));
  LevelSelectUIController& ui = open(texts);
  const Game& game = Game::Instance();
  for (size_t i = 0; i < std::size(cases); ++i) {
    const CurrentCase& c = cases[i];
    SCOPED_TRACE(c.what);
    // The preview and the board agree on which saved boards fit.
    EXPECT_EQ(boardRestores(c.current), c.fits);
    preview(ui, static_cast<int>(i) + 1);
    for (int k = 0; k < 9; ++k) {
      SCOPED_TRACE(k);
      const int shown = c.shown[static_cast<size_t>(k)];
      // Taken from the puzzle, not from the board shown, since a given 2 and a placed 7 both show
      // a number but differ in sprite. In "half done", cell 1 has the placed look and cell 3 the
      // empty one.
      const bool given = kPuzzle[static_cast<size_t>(k)] != 0;
      EXPECT_EQ(text(k), shown ? std::to_string(shown) : "");
      const platform::Sprite* look = given   ? game.getGridSprite(false, game.mGridType)
                                     : shown ? game.getGridSprite(true, game.mGridType)
                                             : game.GetSpriteByName("grid_off", "grid");
      EXPECT_EQ(sprite(k), look);
    }
  }
}

// Level n leaves only cell n - 1 of the square to fill: eight puzzles, each with its own best.
std::vector<int> puzzleOfLevelNumber(int n) {
  // For n = 2 this gives 2,0,6,9,5,1,4,3,8. n must lie within 1 to 9, the cells of the square.
  std::vector<int> puzzle = kSolution;
  puzzle[static_cast<size_t>(n - 1)] = 0;
  return puzzle;
}

// Wins are recorded under this identity, not under a level number, so the test has to build it
// from the same puzzle and solution that the level's file holds.
std::string identityOf(const std::vector<int>& puzzle) { return puzzleIdentity(3, puzzle, kSolution); }

TEST_F(Preview, ShowsTheBestTimeOfALevelWonBefore) {
  std::vector<std::string> texts;
  for (int n = 1; n <= 8; ++n) texts.push_back(levelText(joined(puzzleOfLevelNumber(n)), puzzleOfLevelNumber(n)));
  LevelSelectUIController& ui = open(texts);
  Game& game = Game::Instance();
  // Recorded after the screen has opened, so the preview must look the time up when a level is
  // chosen. 65.9 seconds drops its fraction and reads 1:05; 3600 stays in minutes as 60:00.
  game.mStats.recordWin(identityOf(puzzleOfLevelNumber(2)), 3, 65.9, 12);
  game.mStats.recordWin(identityOf(puzzleOfLevelNumber(3)), 3, 3600, 40);
  game.mStats.recordWin(identityOf(kPuzzle), 3, 10, 5);  // a puzzle no level holds
  // Level 1 comes back after level 3 to show that a time once displayed is hidden again for a
  // level without one.
  const std::pair<int, std::optional<std::string>> cases[] = {
      {1, std::nullopt}, {2, "Best time 1:05"}, {3, "Best time 60:00"}, {1, std::nullopt}};
  for (const auto& [n, shown] : cases) {
    SCOPED_TRACE(n);
    preview(ui, n);
    EXPECT_EQ(bestTime().activeInHierarchy(), shown.has_value());
    if (shown) {
      EXPECT_EQ(bestTime().get<platform::UiText>()->text, *shown);
    }
  }
}

}  // namespace

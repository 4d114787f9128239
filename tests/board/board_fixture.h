// A play scene on fixture levels: a temporary shipped data folder holding the build's art, fonts,
// texts and sounds with small level packs of our own, a harness over it, and helpers to open a
// level, find tiles by number and drop them at world positions.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/game_logic.h"
#include "scenes/play_cards.h"
#include "platform/harness.h"

namespace board_test {

// Level seeds as (order, file text) lists: index k holds level k + 1.
struct LevelPacks {
  std::vector<std::string> ms3, ms4, ms5;
};

// The fixture levels: order 3 has eight (its level bound; level 3 has only its centre given),
// order 4 two, order 5 a playable one followed by three that cannot be played (an entry that is
// not a number, a short square, numbers past 25) and a playable one with eighteen tiles to place.
const LevelPacks& fixtureLevels();

// "SOLUTION=...;PUZZLE=...;CURRENT=...;UNLOCKED=...;SLTUNLOCKED=0;"
std::string levelText(const std::string& solution, const std::string& puzzle, const std::string& unlocked = "1");

// Lo Shu, the order-3 solution of the fixture levels: 2 7 6 / 9 5 1 / 4 3 8.
inline const char* const kLoShu = "2,7,6,9,5,1,4,3,8";

// The number a tile or indicator shows on its label (0 without one).
int shownNumber(const platform::SceneObject* o);

class BoardTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the art with a copy whose sheet `sheet` lacks the sprites `names` (before openLevel).
  void removeSprites(const std::string& sheet, const std::vector<std::string>& names);
  // A harness of this window size and system language over the fixture data (call again to
  // resize).
  void startHarness(int width = 1280, int height = 720, const std::string& systemLanguage = "English");
  // Opens level `n` of `order` as the level select screen does, with the help dialog already
  // seen unless `guided` is false, and waits until the board is built.
  void openLevel(int order, int n, bool guided = true);

  GameLogic& logic() const;
  // The cards and the help around the board.
  PlayCards& cards() const;
  // The free tile showing `number` (in the free panel or on the board); fails the test if none.
  platform::SceneObject* freeTile(int number) const;
  // Numbers of the free panel's tiles, in panel order.
  std::vector<int> freePanelNumbers() const;
  // The number shown on each cell (0 for an empty one).
  std::vector<int> boardNumbers() const;
  platform::Vec3 cellCentre(int k) const;
  float bw() const;
  // Presses the tile at its centre and releases it with its centre at `centre`.
  void dropAt(platform::SceneObject* tile, platform::Vec3 centre);
  // Drops the tile showing `number` on cell k.
  void place(int number, int k);
  std::string levelFile(int order, int n) const;
  std::string readUserData() const;
  // Stops the drop and win sounds, so the next check sees only what follows.
  void silenceEffects();
  bool correctSounded() const;
  bool errorSounded() const;

  std::string dataPath;
  // What startHarness starts from, before its size, language and folders.
  platform::HarnessOptions baseOptions;
  std::unique_ptr<platform::Harness> harness;

 private:
  std::string root_;
};

}  // namespace board_test

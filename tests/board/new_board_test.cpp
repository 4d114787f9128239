// A new board as the player gets one: from the start screen's entry through the new board screen
// into the real play scene. Left half done, it is the board of its kind in play, in this run and
// the next, with its placed tiles; won, its kind's best time shows and the next board of the kind
// is fresh; a fresh board asked for while one is in play gives that one up.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "game/board_file_progress.h"
#include "game/game.h"
#include "game/new_boards.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace board_test {
namespace {

class NewBoardPlay : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Game::Instance().mSeeding.finish();
  }

  // The start screen's entry, then the kind chosen by its buttons.
  void openNewBoardScreen(int order, int grade) {
    Game::Instance().mGuided = true;  // the help dialog seen before
    harness->loadScene("start");
    harness->step(2);
    harness->click(*platform::findObject("NewBoardButton"));
    harness->step(2);
    ASSERT_EQ(platform::currentSceneName(), "new_board");
    harness->click(*platform::findObject("Order" + std::to_string(order) + "Choice"));
    harness->click(*platform::findObject("Grade" + std::to_string(grade)));
  }

  std::string shown(const std::string& name) const {
    const platform::SceneObject* object = platform::findObject(name);
    if (!object || !object->activeInHierarchy()) return "<hidden>";
    return object->getInChildren<platform::UiText>()->text;
  }

  void press(const std::string& button) {
    harness->click(*platform::findObject(button));
    harness->step(3);
    ASSERT_EQ(platform::currentSceneName(), "main");
  }

  // The board's empty cells, in cell order.
  std::vector<int> emptyCells() const {
    std::vector<int> cells;
    const std::vector<int> numbers = boardNumbers();
    for (int k = 0; k < static_cast<int>(numbers.size()); ++k) {
      if (numbers[static_cast<std::size_t>(k)] == 0) cells.push_back(k);
    }
    return cells;
  }

  // Its number from the solution on each of `cells`.
  void fill(const std::vector<int>& cells) {
    const Puzzle& puzzle = logic().session()->puzzle();
    for (int k : cells) place(puzzle.solution[static_cast<std::size_t>(k)], k);
  }

  void backToStart() {
    logic().Back();
    harness->step(2);
    ASSERT_EQ(platform::currentSceneName(), "start");
  }
};

TEST_F(NewBoardPlay, LeftHalfDoneItIsResumedWithItsTilesInThisRunAndTheNext) {
  openNewBoardScreen(4, 2);
  EXPECT_EQ(shown("Status"), "No board of this kind in play");
  EXPECT_EQ(shown("PlayButton"), "Play");
  EXPECT_EQ(shown("FreshButton"), "<hidden>");
  EXPECT_EQ(shown("Best"), "<hidden>");
  press("PlayButton");
  const std::string identity = logic().session()->puzzle().identity;
  const std::vector<int> empty = emptyCells();
  ASSERT_GE(empty.size(), 3u);
  fill({empty[0], empty[1]});
  const std::vector<int> left = boardNumbers();
  backToStart();

  for (const bool restarted : {false, true}) {
    SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
    if (restarted) startHarness();  // the run ends with the harness; the next one reads the files afresh
    openNewBoardScreen(4, 2);
    EXPECT_EQ(shown("Status"), "In play: " + std::to_string(empty.size() - 2) + " numbers left to place");
    EXPECT_EQ(shown("PlayButton"), "Resume");
    EXPECT_EQ(shown("FreshButton"), "Fresh board");
    press("PlayButton");
    EXPECT_EQ(logic().session()->puzzle().identity, identity);
    EXPECT_EQ(boardNumbers(), left);
    backToStart();
  }
  // Another kind has a board of its own.
  openNewBoardScreen(4, 3);
  EXPECT_EQ(shown("Status"), "No board of this kind in play");
}

TEST_F(NewBoardPlay, AWinShowsTheKindsBestTimeAndTheNextBoardIsFresh) {
  double firstSeconds = 0;
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "the second board" : "the first board");
    openNewBoardScreen(4, 1);
    EXPECT_EQ(shown("Status"), "No board of this kind in play") << "a won board is not in play";
    press("PlayButton");
    const Puzzle puzzle = logic().session()->puzzle();
    EXPECT_EQ(boardNumbers(), puzzle.givens) << "fresh: nothing placed";
    if (second) harness->advance(5);  // slower than the first
    fill(emptyCells());
    harness->step(3);
    ASSERT_TRUE(cards().winCardShown());
    EXPECT_FALSE(platform::fileExists(new_boards::namePath(4, 1)));
    const std::optional<new_boards::KindBest> best = new_boards::best(4, 1);
    ASSERT_TRUE(best);
    const std::string shownBest = cards().WinBest->get<platform::UiText>()->text;
    if (second) {
      EXPECT_DOUBLE_EQ(best->seconds, firstSeconds) << "the slower win keeps the best";
      EXPECT_EQ(shownBest, "Best time " + platform::text::clockText(firstSeconds));
    } else {
      EXPECT_EQ(shownBest, "New best time!");
      firstSeconds = best->seconds;
    }
    harness->click(*cards().NextButton);
    harness->step(2);
    ASSERT_EQ(platform::currentSceneName(), "start");
  }
  openNewBoardScreen(4, 1);
  EXPECT_EQ(shown("Best"), "Best time " + platform::text::clockText(firstSeconds));
  openNewBoardScreen(4, 2);
  EXPECT_EQ(shown("Best"), "<hidden>") << "the best of its own kind only";
}

TEST_F(NewBoardPlay, AFreshBoardInPlaceOfOneInPlayGivesThatOneUp) {
  openNewBoardScreen(5, 3);
  press("PlayButton");
  const Puzzle first = logic().session()->puzzle();
  fill({emptyCells().front()});
  const std::string kept = BoardFileProgress(Game::Instance().mStats, boardsFolder()).pathOf(first);
  ASSERT_TRUE(platform::fileExists(kept));
  backToStart();
  openNewBoardScreen(5, 3);
  press("FreshButton");
  const Puzzle fresh = logic().session()->puzzle();
  EXPECT_NE(fresh.identity, first.identity);
  EXPECT_EQ(boardNumbers(), fresh.givens);
  EXPECT_FALSE(platform::fileExists(kept)) << "the board given up is not kept";
  EXPECT_FALSE(Game::Instance().mStats.playing(first.identity));
  EXPECT_EQ(new_boards::inPlay(5, 3)->identity, fresh.identity);
}

}  // namespace
}  // namespace board_test

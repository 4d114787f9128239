// The play scene on a board that is no catalogue level, as `velmora --code` opens it: moves kept in
// the boards folder across leaving and coming back, undo, Back to the start screen, and the win
// card's code shared to the clipboard.
#include <optional>
#include <string>
#include <vector>

#include "board/board_fixture.h"
#include "game/board_file_progress.h"
#include "game/board_request.h"
#include "game/game.h"
#include "platform/core/files.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/ui.h"
#include "rules/board_code.h"

namespace board_test {
namespace {

// 2 . 6 / 9 . 1 / . 3 .: 7, 5, 4 and 8 belong on cells 1, 4, 6 and 8.
const std::vector<int> kFourToFill{2, 0, 6, 9, 0, 1, 0, 3, 0};
const std::vector<int> kLoShu{2, 7, 6, 9, 5, 1, 4, 3, 8};

class CodeBoardTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    startHarness();
    Game::Instance().mSeeding.finish();
  }

  // Opens the board of `code` as the boot does for --code.
  void openCode(const std::string& code) {
    Game& game = Game::Instance();
    game.mGuided = true;
    std::optional<BoardToPlay> board = boardFor({BoardRequest::Kind::Code, 0, 0, {}, code});
    ASSERT_TRUE(board);
    game.setOrder(board->puzzle.order);
    game.mBoardToPlay = std::move(board);
    harness->loadScene("main");
    harness->step(2);
  }

  // Fills the four empty cells of kFourToFill, and lets the win card come.
  void fillTheBoard() {
    place(7, 1);
    place(5, 4);
    place(4, 6);
    place(8, 8);
    harness->step(3);
  }

  Puzzle puzzle = *Puzzle::of(3, kFourToFill, kLoShu);
  std::string code = *encodeBoardCode(puzzle);
};

TEST_F(CodeBoardTest, AMoveIsKeptAcrossLeavingAndUndoTakesItBack) {
  openCode(code);
  EXPECT_EQ(logic().level(), nullptr);
  EXPECT_EQ(boardNumbers(), kFourToFill);
  place(7, 1);
  place(5, 4);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));

  logic().Back();
  harness->step(2);
  EXPECT_EQ(platform::currentSceneName(), "start");
  EXPECT_FALSE(Game::Instance().mBoardToPlay);

  openCode(code);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(logic().session()->moves(), 2);
  // Undo reaches the moves of this visit only; the kept board stays as the player left it.
  harness->click(*logic().UndoButton);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  place(4, 6);
  harness->click(*logic().UndoButton);
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 7, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(platform::readTextFile(boardsFolder() + "/" + puzzle.identity + ".txt", 1024).value_or(""),
            "2,7,6,9,5,1,0,3,0\n");
}

TEST_F(CodeBoardTest, TheWinCardShowsTheCodeAndSharesItToTheClipboard) {
  openCode(code);
  fillTheBoard();
  ASSERT_TRUE(cards().winCardShown());
  EXPECT_EQ(cards().WinCode->get<platform::UiText>()->text, "Board code " + code);
  ASSERT_TRUE(platform::setClipboardText("held before"));
  harness->click(*cards().ShareCodeButton);
  EXPECT_EQ(platform::clipboardText(), code);
  const platform::SceneObject* notice = platform::findObject("Notice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getInChildren<platform::UiText>()->text, "Code copied");
  EXPECT_TRUE(Game::Instance().mStats.best(puzzle.identity));
  EXPECT_FALSE(platform::fileExists(boardsFolder() + "/" + puzzle.identity + ".txt"));

  // Next after a board that is no level goes to the start screen.
  harness->click(*cards().NextButton);
  harness->step(2);
  EXPECT_EQ(platform::currentSceneName(), "start");
}

// A level's win card shows its code too.
TEST_F(CodeBoardTest, ALevelsWinCardShowsItsCode) {
  openLevel(3, 1);
  fillTheBoard();
  ASSERT_TRUE(cards().winCardShown());
  const std::string shown = cards().WinCode->get<platform::UiText>()->text;
  EXPECT_EQ(shown, "Board code " + encodeBoardCode(logic().session()->puzzle()).value_or("?"));
}

}  // namespace
}  // namespace board_test

// The level icon: which texts it accepts, what each showing mode draws, the kept board, the
// deferred hand-over and the level text it writes back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/level_icon_controller.h"
#include "game/game.h"
#include "game/level.h"
#include "platform/harness.h"
#include "platform/ui.h"
#include "scenes/screen_kit.h"

namespace {

using platform::SceneObject;

// The blanks are cells 1, 3, 5 and 7, counted from 0, where the solution holds 7, 9, 1 and 3.
// CURRENT equals PUZZLE, meaning nothing has been placed yet.
const std::string kLevel =
    "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;UNLOCKED=1;SLTUNLOCKED=0;";

// A comma-separated run of consecutive numbers: numbers(11, 3) gives 11,12,13.
std::string numbers(int from, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    if (i) s += ',';
    s += std::to_string(from + i);
  }
  return s;
}

// Each test builds one board with make() and then reads its cells through the helpers below. The
// harness is the first member, so it exists before any scene object and is destroyed after the
// pointers to them.
class LevelIconTest : public ::testing::Test {
 protected:
  platform::Harness harness;
  SceneObject* board = nullptr;
  LevelIconController* icon = nullptr;

  void make(int order, LevelIconController::ShowingMode mode = LevelIconController::SM_Normal) {
    SceneObject& canvas = platform::createUiObject("Canvas", nullptr);
    board = &scenes::levelIconBoard(canvas, "Board", order, {0.5f, 0.5f}, {0, 0}, 300, mode);
    icon = board->getInChildren<LevelIconController>(true);
    ASSERT_NE(icon, nullptr);
  }
  // Tests count cells from 0 while the child objects are named from 1, so cell(0) is the child
  // "1". The result is dereferenced unchecked: k must lie on the board that make() built.
  SceneObject& cell(int k) const { return *icon->object().findChild(std::to_string(k + 1)); }
  std::string text(int k) const { return cell(k).getInChildren<platform::UiText>(true)->text; }
  const platform::Sprite* sprite(int k) const { return cell(k).get<platform::UiImage>()->sprite; }
  bool buttonOn(int k) const { return cell(k).get<platform::UiButton>()->enabled(); }
  // Raises the button's signal directly instead of simulating a tap at a position.
  void click(int k) const { cell(k).get<platform::UiButton>()->onClick.emit(); }

  static const platform::Sprite* off() { return Game::Instance().GetSpriteByName("grid_off", "grid"); }
  static const platform::Sprite* plain() { return Game::Instance().getGridSprite(false, Game::Instance().mGridType); }
  static const platform::Sprite* lit() { return Game::Instance().getGridSprite(true, Game::Instance().mGridType); }
};

TEST_F(LevelIconTest, SolutionSizeDecidesOrderAndAcceptance) {
  struct Case {
    int items;
    bool accepted;
    int order;
  };
  // The order is the whole part of the square root: 15 items still give 3, and 16 give 4. Eight
  // items are too few for any board here. The board has nine cells each time, so a larger solution
  // is accepted on a smaller board, unlike the reverse.
  const Case cases[] = {{8, false, 3}, {9, true, 3}, {15, true, 3}, {16, true, 4}, {24, true, 4}, {25, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    make(3);
    EXPECT_EQ(icon->parseSquareFileString("SOLUTION=" + numbers(1, c.items) + ";"), c.accepted);
    EXPECT_EQ(icon->mOrder, c.order);
    board->destroy();
    harness.step();
  }
}

TEST_F(LevelIconTest, RefusesWhatItCannotShow) {
  const std::vector<std::string> refused = {
      "",
      "PUZZLE=2,0,6,0,5,0,4,0,8;",                                // no solution
      "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=1,0;",                   // fewer than 9 puzzle items
      "SOLUTION=2,7,6,9,5,1,4,3,8;SOLUTION=1,2,3,4,5,6,7,8,9;",  // a key twice
      "OTHER=1;" + kLevel + "OTHER=2;",                           // a key the format does not know, twice
  };
  for (const std::string& s : refused) {
    SCOPED_TRACE(s);
    make(3);
    EXPECT_FALSE(icon->parseSquareFileString(s));
    board->destroy();
    harness.step();
  }
  // An order-3 level on an order-4 board cannot fill its cells and leaves it untouched.
  make(4);
  EXPECT_FALSE(icon->parseSquareFileString(kLevel));
  EXPECT_EQ(icon->mOrder, 4);
  // An icon that has not accepted a level writes an empty text.
  EXPECT_EQ(icon->toLevelString(), "");
}

TEST_F(LevelIconTest, NormalModeShowsThePuzzle) {
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  const std::vector<std::string> shown = {"2", "", "6", "", "5", "", "4", "", "8"};
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(text(k), shown[k]);
    // A blank is recognised by its sprite as well as its missing number, and its button stays
    // enabled like the others.
    EXPECT_EQ(sprite(k), shown[k].empty() ? off() : plain());
    EXPECT_TRUE(buttonOn(k));
    EXPECT_EQ(cell(k).getInChildren<platform::UiText>(true)->color, (platform::Color{0, 0, 0, 0.65f}));
  }
  EXPECT_EQ(board->get<platform::UiImage>()->sprite, Game::Instance().getGridSpriteByName("base", Game::Instance().mGridType));
}

TEST_F(LevelIconTest, BlankCellsArePuzzleZerosAfterTrimming) {
  make(3);
  // Items are compared as trimmed text, not as numbers. A cell that is not blank takes its number
  // from the solution: the puzzle item of cell 3 is 2, yet the cell shows 9.
  ASSERT_TRUE(icon->parseSquareFileString("SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=\t0,00,0 ,2,5,1,4,3,8;"));
  EXPECT_EQ(text(0), "");   // a blank before 0 (white space is dropped)
  EXPECT_EQ(text(1), "7");  // 00 is not a blank
  EXPECT_EQ(text(2), "");
  EXPECT_EQ(text(3), "9");
}

TEST_F(LevelIconTest, OtherKeysAndAMissingPuzzleChangeNoFlags) {
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  // Without a PUZZLE the blanks of the first text stay in force. The zeros under CURRENT and OTHER
  // blank nothing, so cell 0 still shows 2, and the CURRENT written out repeats the kept puzzle.
  ASSERT_TRUE(icon->parseSquareFileString(
      "SOLUTION=2,7,6,9,5,1,4,3,8;CURRENT=0,0,0,0,0,0,0,0,0;UNLOCKED=0;OTHER=0,0,0,0,0,0,0,0,0;"));
  EXPECT_EQ(text(0), "2");
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(icon->toLevelString(), "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,0,6,0,5,0,4,0,8;"
                                   "UNLOCKED=0;SLTUNLOCKED=0;");
}

// The level list's preview shows the numbers a fitting CURRENT places; the editor's icons show
// the puzzle, and a click on an editable one forgets the kept board.
TEST_F(LevelIconTest, OnlyAKeptBoardIconShowsTheCurrent) {
  const std::string halfDone =
      "SOLUTION=2,7,6,9,5,1,4,3,8;PUZZLE=2,0,6,0,5,0,4,0,8;CURRENT=2,7,6,0,5,0,4,3,8;UNLOCKED=1;SLTUNLOCKED=0;";
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(halfDone));
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(sprite(1), off());
  // The switch takes effect at the next parse, so the same text is read again. Cell 1 is 0 in the
  // puzzle but 7 in CURRENT, which makes it a placed number with the lit sprite; cell 3 is 0 in
  // both and stays empty.
  icon->mShowsKeptBoard = true;
  ASSERT_TRUE(icon->parseSquareFileString(halfDone));
  EXPECT_EQ(text(1), "7");
  EXPECT_EQ(sprite(1), lit());
  EXPECT_EQ(text(7), "3");
  EXPECT_EQ(text(3), "");
  icon->mIsEditable = true;
  // One click does two things: it blanks cell 0 itself, and it takes the placed 7 away from cell
  // 1.
  click(0);
  EXPECT_EQ(text(0), "");
  EXPECT_EQ(text(1), "");
  EXPECT_EQ(sprite(1), off());
}

TEST_F(LevelIconTest, ParityViewHidesNumbersAndMarksOddCells) {
  make(3, LevelIconController::SM_ShowEvenNumbers);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    // Parity is that of the solution: these cells hold 7, 9, 5, 1 and 3. Cell 4 is a given number
    // in the puzzle and is marked all the same, so blanks play no part.
    const bool odd = k == 1 || k == 3 || k == 4 || k == 5 || k == 7;
    EXPECT_EQ(sprite(k), odd ? off() : plain());
    EXPECT_EQ(text(k), "");
  }
}

TEST_F(LevelIconTest, ShowAllKeepsTheSolutionAndShowNothingOnlyDisables) {
  make(3, LevelIconController::SM_ShowAll);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  EXPECT_EQ(text(1), "7");
  EXPECT_TRUE(buttonOn(1));
  // The icon's own object gets a button too, because this mode must disable that one along with
  // the nine cell buttons.
  icon->object().add<platform::UiButton>();
  icon->mShowingMode = LevelIconController::SM_ShowNothing;
  // The drawing left by the show-all pass is the reference: the second parse succeeds but must
  // change neither sprite nor number.
  const platform::Sprite* before = sprite(1);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  for (int k = 0; k < 9; ++k) EXPECT_FALSE(buttonOn(k));
  EXPECT_FALSE(icon->object().get<platform::UiButton>()->enabled());
  EXPECT_EQ(sprite(1), before);
  EXPECT_EQ(text(1), "7");
}

TEST_F(LevelIconTest, ASolutionOfTheWrongSizeShowsTheEmptyBoard) {
  make(3);
  // Ten items round down to order 3 and are accepted, but they do not match nine cells. The
  // sprites then differ from normal mode: the blank at cell 1 is lit instead of off, and the
  // buttons are disabled.
  ASSERT_TRUE(icon->parseSquareFileString("SOLUTION=" + numbers(1, 10) + ";PUZZLE=1,0,3,4,5,6,7,8,9;"));
  EXPECT_EQ(icon->mOrder, 3);
  EXPECT_EQ(sprite(1), lit());
  EXPECT_EQ(sprite(0), plain());
  EXPECT_FALSE(buttonOn(0));
}

TEST_F(LevelIconTest, HandOverIsShownOnTheNextFrameAndTheLastOneWins) {
  make(3);
  // The first level has no blanks and starts at 11, so had it won, cells 0 and 1 would read 11 and
  // 12 instead of 2 and nothing.
  std::optional<Level> first = Level::fromFileString("SOLUTION=" + numbers(11, 9) + ";PUZZLE=" + numbers(11, 9) + ";", "");
  std::optional<Level> last = Level::fromFileString(kLevel, "");
  ASSERT_TRUE(first && last);
  icon->setLevel(*first);
  icon->setLevel(*last);
  last.reset();  // the icon keeps its own copy
  // Handing a level over draws nothing by itself; the cell stays empty until a frame has run.
  EXPECT_EQ(text(0), "");
  harness.step();
  EXPECT_EQ(text(0), "2");
  EXPECT_EQ(text(1), "");
}

TEST_F(LevelIconTest, BareSquareFillsTextsOnly) {
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  // Cell 1 was a blank, so it shows the split: its text becomes 1 while its sprite stays off.
  // Eight numbers are too few for the nine cells and are refused.
  EXPECT_TRUE(icon->parseSquareString("8,1,6,3,5,7,4,9,2"));
  EXPECT_EQ(text(1), "1");
  EXPECT_EQ(sprite(1), off());
  EXPECT_FALSE(icon->parseSquareString("8,1,6,3,5,7,4,9"));
  EXPECT_FALSE(icon->parseSquareString(""));
}

TEST_F(LevelIconTest, WritesTheLevelText) {
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  icon->mUnlocked = 1;
  icon->mSLTUnlocked = 0;
  // The round trip matches to the character, so key order and the closing semicolon are part of
  // the format.
  EXPECT_EQ(icon->toLevelString(), kLevel);
}

TEST_F(LevelIconTest, ClicksToggleOnlyWhenEditable) {
  make(3);
  ASSERT_TRUE(icon->parseSquareFileString(kLevel));
  click(0);
  EXPECT_EQ(text(0), "2");
  // The flag is consulted at the click, so setting it after the parse is enough. The second toggle
  // brings back both the number and the plain sprite.
  icon->mIsEditable = true;
  click(0);
  EXPECT_EQ(text(0), "");
  EXPECT_EQ(sprite(0), off());
  click(0);
  EXPECT_EQ(text(0), "2");
  EXPECT_EQ(sprite(0), plain());
}

}  // namespace

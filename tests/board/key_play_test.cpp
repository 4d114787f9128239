// The play scene played with the keyboard: whole levels typed in, numbers of one and two digits,
// picking tiles up and dropping them, sending them back, the focus ring's steps into and out of
// the free panel, the command keys, the back key and the win card's keys.
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/board_draw_order.h"
#include "board/board_key_controller.h"
#include "board/key_play_fixture.h"
#include "game/game.h"
#include "platform/ui.h"
#include "screens/help_ui_controller.h"
#include "platform/world.h"

namespace board_test {
namespace {

using platform::Key;
using platform::Modifiers;
using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

constexpr Modifiers kCtrl{.ctrl = true};
// Designated initialisers must follow the order in which Modifiers declares its fields, so ctrl
// stands before shift here.
constexpr Modifiers kCtrlShift{.ctrl = true, .shift = true};
constexpr Modifiers kShift{.shift = true};

// --- whole levels

struct LevelCase {
  const char* name;
  int order;
  int level;
  // Played in this order, so the last entry is the move that has to win; the list must therefore
  // fill the whole level.
  Placements placements;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class WholeLevelByKeys : public KeyPlayTest, public ::testing::WithParamInterface<LevelCase> {};

// Goes through the arrows and digits for each placement, with no Enter in between, so a number has
// to land as soon as its last digit is typed. The win is then checked in three places: the game
// status, the win card, and the files of this level and the next.
TEST_P(WholeLevelByKeys, TypedNumbersWinTheLevelAndMarkItsFileSolved) {
  const LevelCase& c = GetParam();
  openLevel(c.order, c.level);
  for (const auto& [number, cell] : c.placements) typeAt(cell, number);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Over);
  EXPECT_TRUE(cards().WinUI->activeInHierarchy());
  const std::string solved = levelFile(c.order, c.level);
  EXPECT_NE(solved.find("SLTUNLOCKED=1;"), std::string::npos) << solved;
  EXPECT_NE(levelFile(c.order, c.level + 1).find("UNLOCKED=1;"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(FixtureLevels, WholeLevelByKeys,
                         ::testing::Values(LevelCase{"Order3Level1", 3, 1, {{7, 1}, {5, 4}, {4, 6}, {8, 8}}},
                                           // 14 is typed as two digits: 1 alone waits for it.
                                           LevelCase{"Order4Level1", 4, 1, {{3, 1}, {5, 4}, {8, 7}, {6, 9}, {14, 14}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- one digit or two

enum class Sound { None, Correct, Error };

struct DigitsCase {
  const char* name;
  // Takes the harness rather than a list of keys, because a case mixes key taps with time passing
  // between them.
  std::function<void(platform::Harness&)> typing;
  std::vector<int> board;  // the cells' numbers afterwards
  Sound sound;
};

void PrintTo(const DigitsCase& c, std::ostream* os) { *os << c.name; }

// Durer's square with 2, 12 and 1 free: cells 2, 11 and 15.
const std::vector<int> kOnesFree{16, 3, 0, 13, 5, 10, 11, 8, 9, 6, 7, 0, 4, 15, 14, 0};
// The ring stands on cell 2 during these cases, so that is the one cell a typed number may change.
// The copy leaves kOnesFree itself as it was for the cases that expect no move.
std::vector<int> withCell2(int number) {
  std::vector<int> board = kOnesFree;
  board[2] = number;
  return board;
}

class TypedDigits : public KeyPlayTest, public ::testing::WithParamInterface<DigitsCase> {};

// Opening the level starts a new run, so the harness is handed to the case only afterwards. The
// effects are silenced after the walk to cell 2, which ties the sound checks to the typing.
TEST_P(TypedDigits, OneWaitsWhileTwelveIsFree) {
  const DigitsCase& c = GetParam();
  openOnesFreeLevel();
  ringTo(2);
  silenceEffects();
  c.typing(*harness);
  EXPECT_EQ(boardNumbers(), c.board);
  // Both sounds are compared whichever one is expected, so Sound::None demands silence and a
  // correct drop may not sound an error as well.
  EXPECT_EQ(correctSounded(), c.sound == Sound::Correct);
  EXPECT_EQ(errorSounded(), c.sound == Sound::Error);
}

// With 1, 2 and 12 free, a typed 1 could be the whole number or the start of 12, so it waits. A
// typed 2 starts no longer free number and is placed at once.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedDigits,
    ::testing::Values(
        DigitsCase{"OneThenTwoWithinASecond",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     // 0.9 s here and 1.1 s in the next case stand on either side of the pause: a
                     // 2 typed after 0.9 s still joins the 1 to make 12, while after 1.1 s the 1
                     // has been placed alone. Changing the pause means moving both figures.
                     h.advance(0.9f);
                     h.typeDigits("2");
                   },
                   withCell2(12), Sound::Correct},
        DigitsCase{"OneAndThePause",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     h.advance(1.1f);
                   },
                   withCell2(1), Sound::Correct},
        DigitsCase{"OneStillWaitingBeforeThePause",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     // Time stops short of the pause, so the 1 is still pending: the board is
                     // unchanged and no sound has been made.
                     h.advance(0.8f);
                   },
                   kOnesFree, Sound::None},
        DigitsCase{"OneAndEnter",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     // Enter ends the wait itself; no time is advanced, so the 1 on cell 2 can't
                     // come from the pause running out.
                     h.tapKey(Key::Enter);
                   },
                   withCell2(1), Sound::Correct},
        DigitsCase{"TwoAloneNeedsNoWait", [](platform::Harness& h) { h.typeDigits("2"); }, withCell2(2),
                   Sound::Correct},
        DigitsCase{"ShiftedDigitAsOnAzerty", [](platform::Harness& h) { h.tapKey(Key::Digit2, {.shift = true}); },
                   withCell2(2), Sound::Correct},
        DigitsCase{"OneTwoOnTheKeypad",
                   [](platform::Harness& h) { h.typeDigits("12", platform::Harness::DigitKeys::Keypad); },
                   withCell2(12), Sound::Correct},
        DigitsCase{"BackspaceForgetsTheWaitingOne",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     h.tapKey(Key::Backspace);
                     // Longer than the 1.1 s that places a waiting 1 in the case above, so a digit
                     // that Backspace had not dropped would show up on cell 2.
                     h.advance(1.5f);
                   },
                   kOnesFree, Sound::None},
        // 15 is given: no free tile shows it.
        DigitsCase{"OneThenFiveIsNotFree",
                   [](platform::Harness& h) {
                     h.typeDigits("1");
                     // The 5 completes 15 instead of starting a number of its own. The refusal
                     // drops both digits: the 1, though free, is not placed either.
                     h.typeDigits("5");
                   },
                   kOnesFree, Sound::Error}),
    [](const auto& info) { return std::string(info.param.name); });

// Two different refusals: a number that has no tile in the panel, then a free number aimed at a
// cell that can't take it. Both sound the error and leave the panel's four tiles in place.
TEST_F(KeyPlayTest, NumberThatIsNotFreeSoundsAnErrorAndMovesNothing) {
  openLevel(3, 1);
  ringTo(1);
  silenceEffects();
  harness->typeDigits("9");  // given on cell 3
  EXPECT_TRUE(errorSounded());
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  // A free number typed on a given cell springs back by the drop rule.
  ringTo(0);
  // Silenced again, or the error of the refused 9 would satisfy the next check too.
  silenceEffects();
  harness->typeDigits("7");
  EXPECT_TRUE(errorSounded());
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

// --- picking up, dropping, sending back

TEST_F(KeyPlayTest, PickedTileDropsOnAnotherPlacedTileToSwap) {
  openLevel(3, 1);
  typeAt(1, 7);
  typeAt(4, 5);
  ringTo(1);
  harness->tapKey(Key::Enter);
  // The picked tile is known by its index among the tiles to place, not by the number it shows:
  // the tile of index 0 shows 7.
  ASSERT_EQ(keys().pickedTile(), std::optional<int>(0));  // tile 0 is the one of cell 1
  // The same renderer is read before and after the drop, to show that the held look (alpha 0.75,
  // drawn in the held tile's order) is undone once the tile is put down.
  const auto* renderer = freeTile(7)->get<platform::SpriteRenderer>();
  EXPECT_FLOAT_EQ(renderer->color.a, 0.75f);
  EXPECT_EQ(renderer->sortingOrder, draw_order::kHeldTile);
  ringTo(4);
  silenceEffects();
  harness->tapKey(Key::Space);
  // The 7 came from cell 1 and lands on the 5 of cell 4, so the 5 moves to cell 1 and neither
  // returns to the panel.
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 5, 6, 9, 7, 1, 0, 3, 0}));
  EXPECT_TRUE(correctSounded());
  EXPECT_EQ(keys().pickedTile(), std::nullopt);
  EXPECT_FLOAT_EQ(renderer->color.a, 1);
  EXPECT_EQ(renderer->sortingOrder, draw_order::kTile);
}

TEST_F(KeyPlayTest, FreeTilePickedInThePanelIsCarriedBackToTheBoard) {
  openLevel(3, 1);
  ringTo(2);
  harness->tapKey(Key::Right);  // into the panel: 4 5 7 8
  harness->tapKey(Key::Right);
  ASSERT_EQ(keys().focus().slot(), 1);
  harness->tapKey(Key::Enter);  // picks 5; the ring is back on cell 2
  EXPECT_FALSE(keys().focus().inPanel());
  EXPECT_EQ(keys().focus().cell(), 2);
  // From cell 2 this is one Down and one Left. The pick has already taken the ring out of the
  // panel, so the Left taps that ringTo uses to leave it are not needed, and the 5 stays in hand
  // during the walk.
  ringTo(4);
  harness->tapKey(Key::Enter);
  EXPECT_EQ(boardNumbers()[4], 5);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 7, 8}));
}

TEST_F(KeyPlayTest, PlacedTilePickedAndDroppedInThePanelGoesBack) {
  openLevel(3, 1);
  typeAt(1, 7);
  ringTo(1);
  harness->tapKey(Key::Enter);
  ringTo(2);
  harness->tapKey(Key::Right);
  // With the 7 on the board the panel holds 4 5 8, so the ring is over a tile here. As a tile is
  // already in hand, Enter puts it back instead of picking the one under the ring.
  harness->tapKey(Key::Enter);
  EXPECT_EQ(boardNumbers()[1], 0);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

// While the help shows, the arrows turn its pages and nothing reaches the board under it.
TEST_F(KeyPlayTest, ArrowsTurnTheHelpsPagesAndLeaveTheBoard) {
  openLevel(3, 1);
  const std::vector<int> board = boardNumbers();
  cards().HelpPanel->get<HelpUIController>()->OpenHelpDialog();
  harness->step();
  ASSERT_TRUE(cards().HelpPanel->activeInHierarchy());
  const auto page = [] { return platform::findObject("PageNumber")->get<platform::UiText>()->text; };
  // The steps build on each other from page 1: two Rights reach page 3, Down and Shift+Right leave
  // it there, Left returns to 2, and the digit changes nothing. The 7 is a free number of this
  // level, so it could be placed if it reached the board.
  const struct {
    Key key;
    Modifiers modifiers;
    const char* page;
  } steps[] = {
      {Key::Right, {}, "2 / 6"},        {Key::Right, {}, "3 / 6"},  {Key::Down, {}, "3 / 6"},
      {Key::Right, kShift, "3 / 6"},    {Key::Left, {}, "2 / 6"},   {Key::Digit7, {}, "2 / 6"},
  };
  for (const auto& s : steps) {
    harness->tapKey(s.key, s.modifiers);
    EXPECT_EQ(page(), s.page);
  }
  EXPECT_EQ(boardNumbers(), board) << "a digit typed under the help placed a tile";
  // An arrow that reached the board would have shown the ring, so a hidden ring means the help
  // took them.
  EXPECT_FALSE(keys().ringShown());
}

// The keys page is longer than the dialog in the smallest window: up and down (keys and d-pad)
// scroll it, within its ends.
TEST_F(KeyPlayTest, UpAndDownScrollTheHelpsLongPage) {
  openLevel(3, 1);
  // Resized before the dialog opens, so that the help is laid out in the small window from the
  // start.
  harness->resize(640, 360);
  harness->step();
  cards().HelpPanel->get<HelpUIController>()->OpenHelpDialog();
  harness->step();
  platform::ScrollView* view = nullptr;
  // Turns pages until one holds a scroll view. Nine turns are more than the help's six pages need,
  // so the loop ends even when no page scrolls, and the assertion below reports it.
  for (int turns = 0; turns < 9 && !view; ++turns) {
    view = cards().HelpPanel->getInChildren<platform::ScrollView>();
    if (!view) harness->tapKey(Key::Right);
  }
  harness->step();
  ASSERT_NE(view, nullptr) << "no page of the help scrolls";
  ASSERT_GT(view->maxOffset(), view->wheelStep) << "the page fits: nothing to scroll";
  const std::vector<int> board = boardNumbers();
  ASSERT_TRUE(harness->connectGamepad());
  harness->tapKey(Key::Up);
  EXPECT_EQ(view->offset(), 0) << "scrolled past the top";
  harness->tapKey(Key::Down);
  EXPECT_EQ(view->offset(), view->wheelStep);
  harness->pressPad(platform::PadButton::DpadDown);
  EXPECT_EQ(view->offset(), 2 * view->wheelStep);
  // Far more taps than the page needs. The single d-pad step up afterwards must move the view by
  // one wheelStep from the end, which fails if taps past the end are stored up.
  for (int i = 0; i < 100; ++i) harness->tapKey(Key::Down);
  EXPECT_EQ(view->offset(), view->maxOffset()) << "scrolled past the end";
  harness->pressPad(platform::PadButton::DpadUp);
  EXPECT_EQ(view->offset(), view->maxOffset() - view->wheelStep);
  EXPECT_EQ(boardNumbers(), board);
  EXPECT_FALSE(keys().ringShown());
}

// Back has two meanings here. With a tile in hand it cancels the pick: the 7 stays on cell 1,
// though the ring has moved to cell 4. With nothing in hand it leaves for the level list, after
// which the board's objects are gone and must not be read.
TEST_F(KeyPlayTest, EscapePutsAPickedTileDownAndOnlyThenMeansBack) {
  openLevel(3, 1);
  typeAt(1, 7);
  ringTo(1);
  harness->tapKey(Key::Enter);
  ringTo(4);
  harness->tapKey(Key::Back);
  ASSERT_NE(platform::findObject("GameLogic"), nullptr);  // still on the board
  EXPECT_EQ(keys().pickedTile(), std::nullopt);
  EXPECT_EQ(boardNumbers()[1], 7);
  EXPECT_FLOAT_EQ(freeTile(7)->get<platform::SpriteRenderer>()->color.a, 1);
  // Were the 7 still in hand, this Enter would drop it on cell 4.
  harness->tapKey(Key::Enter);  // nothing is picked: Enter on the empty cell does nothing
  EXPECT_EQ(boardNumbers()[4], 0);
  harness->tapKey(Key::Back);
  EXPECT_EQ(platform::findObject("GameLogic"), nullptr);  // the level list
}

TEST_F(KeyPlayTest, AltEnterIsTheFullscreenKeyNotAPick) {
  openLevel(3, 1);
  typeAt(1, 7);
  ringTo(1);
  // The ring is on a placed 7, where a plain Enter would pick it up; Alt alone makes the
  // difference.
  harness->tapKey(Key::Enter, {.alt = true});
  EXPECT_EQ(keys().pickedTile(), std::nullopt);
}

TEST_F(KeyPlayTest, PickedTileDroppedOnAGivenCellSpringsBack) {
  openLevel(3, 1);
  typeAt(1, 7);
  ringTo(1);
  harness->tapKey(Key::Enter);
  ringTo(0);
  silenceEffects();
  harness->tapKey(Key::Enter);
  EXPECT_TRUE(errorSounded());
  // A refused drop returns the tile to the cell it was picked from, not to the panel, and also
  // ends the pick.
  EXPECT_EQ(boardNumbers()[1], 7);
  EXPECT_EQ(keys().pickedTile(), std::nullopt);
}

class SendBack : public KeyPlayTest, public ::testing::WithParamInterface<Key> {};

TEST_P(SendBack, RingedTileGoesBackToThePanel) {
  openLevel(3, 1);
  typeAt(1, 7);
  typeAt(4, 5);
  // The 5 was placed last, so walking back to the 7 tells sending back the ringed tile from taking
  // back the latest move: the 7 leaves and the 5 stays.
  ringTo(1);
  silenceEffects();
  harness->tapKey(GetParam());
  EXPECT_EQ(boardNumbers(), (std::vector<int>{2, 0, 6, 9, 5, 1, 0, 3, 0}));
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 7, 8}));
  EXPECT_TRUE(correctSounded());
  // A given cell keeps its tile.
  ringTo(0);
  harness->tapKey(GetParam());
  EXPECT_EQ(boardNumbers()[0], 2);
}

INSTANTIATE_TEST_SUITE_P(Keys, SendBack, ::testing::Values(Key::Backspace, Key::Delete),
                         [](const auto& info) { return info.param == Key::Backspace ? "Backspace" : "Delete"; });

// --- the ring

struct RingCase {
  const char* name;
  std::vector<Key> steps;
  int cell;  // the ring's cell, or the cell it left the board from
  int slot;  // the ring's panel slot, -1 on the board
};

void PrintTo(const RingCase& c, std::ostream* os) { *os << c.name; }

class RingSteps : public KeyPlayTest, public ::testing::WithParamInterface<RingCase> {};

// Order 3 level 1 at 1280 x 720: the panel holds 4 5 7 8, three to a row.
TEST_P(RingSteps, StopAtTheEdgesAndCrossIntoThePanel) {
  const RingCase& c = GetParam();
  openLevel(3, 1);
  for (Key k : c.steps) harness->tapKey(k);
  EXPECT_EQ(keys().focus().cell(), c.cell);
  EXPECT_EQ(keys().focus().slot(), c.slot);
  // The focus is checked as a cell and slot, and the drawn ring by its position: over the free
  // tile when in the panel, on the cell's centre otherwise. This catches a ring that is drawn away
  // from its focus.
  const platform::Vec3 under = c.slot >= 0 ? logic().freeTiles()[static_cast<size_t>(c.slot)]->position()
                                           : cellCentre(c.cell);
  EXPECT_FLOAT_EQ(keys().ring()->position().x, under.x);
  EXPECT_FLOAT_EQ(keys().ring()->position().y, under.y);
}

// The panel's slots lie 0 1 2 over 3. Down from slot 0 reaches 3, but below slot 1 there is none,
// so the ring stays. Six Rights from cell 0 spend two on the board, one on entering slot 0 and two
// on reaching slot 2; the last does nothing. Leaving from the bottom row enters the lower panel
// row, at slot 3.
INSTANTIATE_TEST_SUITE_P(
    Steps, RingSteps,
    ::testing::Values(RingCase{"StartsTopLeft", {Key::Enter}, 0, -1},
                      RingCase{"TopLeftEdges", {Key::Left, Key::Up}, 0, -1},
                      RingCase{"BottomEdge", {Key::Down, Key::Down, Key::Down, Key::Down}, 6, -1},
                      RingCase{"RightOfTheBoardIsThePanel", {Key::Right, Key::Right, Key::Right}, 2, 0},
                      RingCase{"AlongThePanelRow",
                               {Key::Right, Key::Right, Key::Right, Key::Right, Key::Right, Key::Right}, 2, 2},
                      RingCase{"DownToTheShortRow", {Key::Right, Key::Right, Key::Right, Key::Down, Key::Down}, 2, 3},
                      RingCase{"NoSlotBelow", {Key::Right, Key::Right, Key::Right, Key::Right, Key::Down}, 2, 1},
                      RingCase{"LeftOfThePanelIsTheBoardAgain",
                               {Key::Down, Key::Right, Key::Right, Key::Right, Key::Right, Key::Left, Key::Left},
                               5, -1},
                      RingCase{"FromTheBottomRowIntoTheLowerPanelRow",
                               {Key::Down, Key::Down, Key::Right, Key::Right, Key::Right}, 8, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyPlayTest, LastFreeTileCarriedFromThePanelWins) {
  openLevel(3, 1);
  typeAt(1, 7);
  typeAt(4, 5);
  typeAt(6, 4);
  ringTo(8);
  harness->tapKey(Key::Right);  // over 8, the only free tile
  // With four free tiles the same step from cell 8 enters slot 3; with one left it has to settle
  // on slot 0.
  ASSERT_EQ(keys().focus().slot(), 0);
  harness->tapKey(Key::Enter);  // picked: the ring is back on cell 8
  harness->tapKey(Key::Enter);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Over);
}

TEST_F(KeyPlayTest, RingOverThePanelsLastSlotStaysOnTheLastTileAsThePanelShrinks) {
  openLevel(3, 1);
  typeAt(1, 7);
  harness->tapKey(Key::Backspace);  // 7 back: undo puts it on cell 1 again
  ringTo(8);
  harness->tapKey(Key::Right);
  harness->tapKey(Key::Right);  // slot 3 of 4 free tiles
  ASSERT_EQ(keys().focus().slot(), 3);
  // The undo takes 7 out of the panel without a ring key, so slot 3 vanishes under the ring. The
  // focus has to fall back to slot 2, the new last one, and the drawn ring has to move with it.
  harness->tapKey(Key::Z, kCtrl);
  ASSERT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 8}));
  EXPECT_EQ(keys().focus().slot(), 2);
  EXPECT_FLOAT_EQ(keys().ring()->position().x, logic().freeTiles()[2]->position().x);
  EXPECT_FLOAT_EQ(keys().ring()->position().y, logic().freeTiles()[2]->position().y);
}

// --- the pointer-only player

TEST_F(KeyPlayTest, RingHiddenForAPointerOnlyPlayer) {
  openLevel(3, 1);
  place(7, 1);
  place(5, 4);
  EXPECT_FALSE(keys().ring()->activeInHierarchy());
  harness->tapKey(Key::Down);
  EXPECT_TRUE(keys().ring()->activeInHierarchy());
  place(4, 6);  // the pointer again hides it
  EXPECT_FALSE(keys().ring()->activeInHierarchy());
}

// --- commands

// What the command keys change.
struct CommandState {
  bool eyeOpen;
  int gridType;
  std::vector<int> board;
  bool solutionShown;
  // Compares the four fields together, so a command that does its job but also disturbs something
  // else fails the test.
  bool operator==(const CommandState&) const = default;
};

struct CommandCase {
  const char* name;
  Key key;
  Modifiers modifiers;
  // Edits the state read just before the key, so the expectation is relative: a grid type of 4
  // becomes 5, and 5 wraps to 1.
  std::function<void(CommandState&)> change;
  // While the solution is shown only the peek key works: it hides the solution.
  bool peek = false;
};

void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

class CommandKeys : public KeyPlayTest, public ::testing::WithParamInterface<CommandCase> {
 protected:
  CommandState state() const {
    const Game& game = Game::Instance();
    return {game.mEyeOpen, game.mGridType, boardNumbers(), logic().solutionShown()};
  }
  // 7 on cell 1 and 5 on cell 4, the 5 undone: both undo and redo have something to do.
  void prepare() {
    // The 5 was placed last and undone, leaving 7 as the only placed tile. Undo and clear
    // therefore both empty cell 1, while redo brings the 5 back to cell 4.
    openLevel(3, 1);
    typeAt(1, 7);
    typeAt(4, 5);
    harness->tapKey(Key::Z, kCtrl);
  }
};

const std::vector<int> kSevenPlaced{2, 7, 6, 9, 0, 1, 0, 3, 0};

TEST_P(CommandKeys, RunTheirCommand) {
  const CommandCase& c = GetParam();
  prepare();
  ASSERT_EQ(boardNumbers(), kSevenPlaced);
  // Read after prepare and before the key; later, it would already contain the change being
  // tested.
  CommandState expected = state();
  c.change(expected);
  harness->tapKey(c.key, c.modifiers);
  EXPECT_EQ(state(), expected);
}

TEST_P(CommandKeys, DoNothingWhileTheSolutionIsShownButThePeek) {
  const CommandCase& c = GetParam();
  prepare();
  harness->tapKey(Key::H);
  ASSERT_TRUE(logic().solutionShown());
  // Read with the solution already showing. The board numbers stay those of the placed tiles, so a
  // command that slips through shows up as a difference. For the peek key the solution flag alone
  // turns false.
  CommandState expected = state();
  expected.solutionShown = !c.peek;
  harness->tapKey(c.key, c.modifiers);
  EXPECT_EQ(state(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CommandKeys,
    ::testing::Values(CommandCase{"PeekH", Key::H, {}, [](CommandState& s) { s.solutionShown = true; }, true},
                      CommandCase{"EyeE", Key::E, {}, [](CommandState& s) { s.eyeOpen = !s.eyeOpen; }},
                      CommandCase{"ColourK", Key::K, {}, [](CommandState& s) { s.gridType = s.gridType % 5 + 1; }},
                      CommandCase{"ClearX", Key::X, {}, [](CommandState& s) { s.board[1] = 0; }},
                      CommandCase{"UndoCtrlZ", Key::Z, kCtrl, [](CommandState& s) { s.board[1] = 0; }},
                      CommandCase{"RedoCtrlY", Key::Y, kCtrl, [](CommandState& s) { s.board[4] = 5; }},
                      CommandCase{"RedoCtrlShiftZ", Key::Z, kCtrlShift, [](CommandState& s) { s.board[4] = 5; }},
                      CommandCase{"PlainZIsNoCommand", Key::Z, {}, [](CommandState&) {}}),
    [](const auto& info) { return std::string(info.param.name); });

// The arrows still walk the ring while the solution shows, but typing, picking and sending back do
// nothing, and do it without an error sound. Cell 4 is empty and 5 is free, so the digit would
// otherwise be placed.
TEST_F(KeyPlayTest, TileKeysDoNothingWhileTheSolutionIsShown) {
  openLevel(3, 1);
  typeAt(1, 7);
  ringTo(4);
  harness->tapKey(Key::H);
  silenceEffects();
  harness->typeDigits("5");
  ringTo(1);
  harness->tapKey(Key::Enter);
  harness->tapKey(Key::Backspace);
  EXPECT_EQ(keys().pickedTile(), std::nullopt);
  EXPECT_EQ(boardNumbers(), kSevenPlaced);
  EXPECT_FALSE(errorSounded());
  harness->tapKey(Key::H);  // the peek ends; the keys work again
  // The ring is still on cell 1 from the walk made under the solution, so Backspace now sends the
  // 7 back.
  harness->tapKey(Key::Backspace);
  EXPECT_EQ(boardNumbers()[1], 0);
}

// --- the win card

struct WinCardCase {
  const char* name;
  Key key;
  int levelAfter;
};

void PrintTo(const WinCardCase& c, std::ostream* os) { *os << c.name; }

class WinCardKeys : public KeyPlayTest, public ::testing::WithParamInterface<WinCardCase> {};

TEST_P(WinCardKeys, OpenTheNextLevelOrReplay) {
  const WinCardCase& c = GetParam();
  openLevel(3, 1);
  for (const auto& [number, cell] : Placements{{7, 1}, {5, 4}, {4, 6}, {8, 8}}) typeAt(cell, number);
  ASSERT_TRUE(cards().WinUI->activeInHierarchy());
  // While the card shows, Enter goes to the next level instead of picking the tile under the ring,
  // which is still on cell 8.
  harness->tapKey(c.key);
  EXPECT_FALSE(cards().WinUI->activeInHierarchy());
  EXPECT_EQ(Game::Instance().mCurrentLevel, c.levelAfter);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Running);
  // The same four numbers are free in levels 1 and 2, so one expectation serves both cases.
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  // A replay leaves the ring where the last number was typed, on cell 8; opening level 2 moves it
  // to cell 0.
  EXPECT_EQ(keys().focus().cell(), c.levelAfter == 1 ? 8 : 0);  // a new level starts top left
}

INSTANTIATE_TEST_SUITE_P(Keys, WinCardKeys,
                         ::testing::Values(WinCardCase{"EnterIsNext", Key::Enter, 2},
                                           WinCardCase{"RReplays", Key::R, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board_test

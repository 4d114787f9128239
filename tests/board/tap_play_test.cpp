// The play scene played with taps, from the mouse and from a finger: the drop rule's cases as tap
// pairs, what a single tap lifts, the lifted look, drags beside taps, and a level won by taps.
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "board/tap_play_fixture.h"
#include "game/game.h"
#include "platform/core/text.h"
#include "scenes/scenes.h"

namespace board_test {
namespace {

using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

struct WindowShape {
  int width, height;
};
// Gives names such as 1280x720, which keep to the letters and digits a GoogleTest name may hold.
std::string nameOf(WindowShape shape) { return std::to_string(shape.width) + "x" + std::to_string(shape.height); }
// One landscape and one portrait window, so the taps are tried in both orientations.
constexpr WindowShape kWide{1280, 720}, kTall{720, 1280};

// Where a tap lands on level 1 of order 3 (Lo Shu with 7, 5, 4 and 8 to place on cells 1, 4, 6
// and 8; cell 0 holds the given 2).
struct Spot {
  enum class Kind { Tile, Cell, PanelGap, OffBoard };
  Kind kind;
  // Left at 0 for PanelGap and OffBoard, whose points are worked out when the tap is made.
  int value = 0;  // the tile's number, the cell's index
};

Spot tile(int number) { return {Spot::Kind::Tile, number}; }
Spot cell(int k) { return {Spot::Kind::Cell, k}; }
constexpr Spot kPanelGap{Spot::Kind::PanelGap};
constexpr Spot kOffBoard{Spot::Kind::OffBoard};

enum class Sound { None, Correct, Error };

struct TapCase {
  const char* name;
  Placements before;  // dragged in place first
  std::vector<Spot> taps;
  std::vector<int> board;  // the cells' numbers afterwards
  // Compared in order, so the numbers are listed ascending.
  std::vector<int> panel;
  std::optional<int> lifted;  // the number of the tile lifted afterwards
  // What the last tap alone sounded, since each gesture first silences the ones before it.
  Sound sound;
};

// GoogleTest finds this by its name and argument type, and prints the case's name in failure
// messages instead of the bytes of the struct.
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

// Row by row, 0 for an empty cell. It has to stand above kTapCases, whose initializers copy it and
// run in the order of definition.
const std::vector<int> kStart{2, 0, 6, 9, 0, 1, 0, 3, 0};
// Placements on top of the starting board: with({{7, 1}}) gives 2 7 6 / 9 0 1 / 0 3 0. Works on a
// copy, so kStart is unchanged.
std::vector<int> with(Placements placements) {
  std::vector<int> board = kStart;
  for (auto [number, k] : placements) board[static_cast<size_t>(k)] = number;
  return board;
}

// The second tap is read by where the lifted tile came from. A panel tile on a placed one sends
// that one back to the panel, while two placed tiles swap: 7 on cell 1 and 5 on cell 4 become 5
// and 7. A tap on another panel tile returns a lifted placed tile without lifting the tapped one,
// but after a lifted panel tile it lifts the tapped one instead. Only a given cell gives the error
// sound; putting a tile down off the board, on itself or from panel to panel is silent.
const TapCase kTapCases[] = {
    // one tap
    {"PanelTileIsLifted", {}, {tile(7)}, kStart, {4, 5, 7, 8}, 7, Sound::None},
    {"PlacedTileIsLifted", {{7, 1}}, {cell(1)}, with({{7, 1}}), {4, 5, 8}, 7, Sound::None},
    {"EmptyCellLiftsNothing", {}, {cell(1)}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    {"GivenCellLiftsNothing", {}, {cell(0)}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    {"PanelGapLiftsNothing", {}, {kPanelGap}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    // the drop rule
    {"PanelTileToEmptyCell", {}, {tile(7), cell(1)}, with({{7, 1}}), {4, 5, 8}, std::nullopt, Sound::Correct},
    {"PanelTileToPlacedCell", {{7, 1}}, {tile(5), cell(1)}, with({{5, 1}}), {4, 7, 8}, std::nullopt, Sound::Correct},
    {"PlacedTileToEmptyCell", {{7, 1}}, {cell(1), cell(4)}, with({{7, 4}}), {4, 5, 8}, std::nullopt, Sound::Correct},
    {"PlacedTileToPlacedCell", {{7, 1}, {5, 4}}, {cell(1), cell(4)}, with({{5, 1}, {7, 4}}), {4, 8}, std::nullopt,
     Sound::Correct},
    {"PanelTileToGivenCell", {}, {tile(7), cell(0)}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::Error},
    {"PlacedTileToGivenCell", {{7, 1}}, {cell(1), cell(0)}, with({{7, 1}}), {4, 5, 8}, std::nullopt, Sound::Error},
    {"PlacedTileToPanelGap", {{7, 1}}, {cell(1), kPanelGap}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::Correct},
    {"PlacedTileToPanelTile", {{7, 1}}, {cell(1), tile(4)}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::Correct},
    // putting down and lifting another
    {"PanelTileToPanelGap", {}, {tile(7), kPanelGap}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    {"PanelTileToAnotherPanelTile", {}, {tile(7), tile(5)}, kStart, {4, 5, 7, 8}, 5, Sound::None},
    {"PanelTileOnItself", {}, {tile(7), tile(7)}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    {"PlacedTileOnItself", {{7, 1}}, {cell(1), cell(1)}, with({{7, 1}}), {4, 5, 8}, std::nullopt, Sound::None},
    {"PanelTileOffBoard", {}, {tile(7), kOffBoard}, kStart, {4, 5, 7, 8}, std::nullopt, Sound::None},
    {"PlacedTileOffBoard", {{7, 1}}, {cell(1), kOffBoard}, with({{7, 1}}), {4, 5, 8}, std::nullopt, Sound::None},
    {"ThirdTapAfterADrop", {}, {tile(7), cell(1), cell(4)}, with({{7, 1}}), {4, 5, 8}, std::nullopt, Sound::None},
};

using TapParam = std::tuple<TapCase, Pointer, WindowShape>;

class TapsFollowTheDropRule : public TapPlayTest, public ::testing::WithParamInterface<TapParam> {
 protected:
  // Each spot is turned into a point only when its turn comes, because an earlier tap may have
  // changed the panel and with it the tile's slot and the gap.
  void tapOn(Pointer pointer, const Spot& spot) {
    switch (spot.kind) {
      case Spot::Kind::Tile: tapTile(pointer, spot.value); break;
      case Spot::Kind::Cell: tapAt(pointer, cellCentre(spot.value)); break;
      case Spot::Kind::PanelGap: tapAt(pointer, panelGap()); break;
      case Spot::Kind::OffBoard: tapAt(pointer, offBoard()); break;
    }
  }

  Sound sounded() const {
    // Asked first, so Error stands for the error sound without the correct one.
    if (correctSounded()) return Sound::Correct;
    return errorSounded() ? Sound::Error : Sound::None;
  }
};

TEST_P(TapsFollowTheDropRule, AsTheDragAndTheKeysDo) {
  const auto& [c, pointer, shape] = GetParam();
  startHarness(shape.width, shape.height);
  openLevel(3, 1);
  for (auto [number, k] : c.before) place(number, k);
  // The taps mean nothing unless the drags before them landed, so the case stops here if they did
  // not.
  ASSERT_EQ(boardNumbers(), with(c.before));
  for (const Spot& spot : c.taps) tapOn(pointer, spot);
  EXPECT_EQ(boardNumbers(), c.board);
  EXPECT_EQ(freePanelNumbers(), c.panel);
  EXPECT_EQ(liftedNumber(), c.lifted);
  EXPECT_EQ(sounded(), c.sound);
  // Only the lifted tile is drawn lifted, and every tile rests where the board holds it.
  for (platform::SceneObject* t : logic().tileObjects()) {
    SCOPED_TRACE(shownNumber(t));
    // An empty optional equals no number, so when nothing is lifted every tile has to look at
    // rest.
    EXPECT_EQ(looksLifted(*t), c.lifted == shownNumber(t));
  }
  const std::vector<platform::SceneObject*> onCells = logic().blocks();
  for (size_t k = 0; k < onCells.size(); ++k) {
    // Null where no tile lies on the cell.
    if (!onCells[k]) continue;
    EXPECT_NEAR(onCells[k]->position().x, cellCentre(static_cast<int>(k)).x, 1e-4);
    EXPECT_NEAR(onCells[k]->position().y, cellCentre(static_cast<int>(k)).y, 1e-4);
  }
}

// Twenty cases with two pointers and two window shapes make 80 tests.
INSTANTIATE_TEST_SUITE_P(Order3Level1, TapsFollowTheDropRule,
                         ::testing::Combine(::testing::ValuesIn(kTapCases),
                                            ::testing::Values(Pointer::Mouse, Pointer::Touch),
                                            ::testing::Values(kWide, kTall)),
                         [](const auto& info) {
                           // Joins the three parts so that each name is unique, as in
                           // PanelTileIsLifted_Mouse_1280x720.
                           return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param)) +
                                  "_" + nameOf(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// --- drags beside taps

class DragsBesideTaps : public TapPlayTest, public ::testing::WithParamInterface<Pointer> {
 protected:
  void SetUp() override {
    TapPlayTest::SetUp();
    openLevel(3, 1);
  }
  // The slop is a distance in window pixels, so the tests around it work in window points rather
  // than world ones.
  platform::Vec2 screenOfTile(int number) const { return harness->screenOf(freeTile(number)->position()); }
};

TEST_P(DragsBesideTaps, ADragPlacesItsTileAndLiftsNothing) {
  // Uses the default five moves, which carry the press well past the slop and make it a drag.
  pressMoveRelease(GetParam(), freeTile(7)->position(), cellCentre(1));
  EXPECT_EQ(boardNumbers(), with({{7, 1}}));
  EXPECT_EQ(liftedNumber(), std::nullopt);
  EXPECT_TRUE(correctSounded());
}

// Ten window pixels at the harness's screen, which tells no density; the tile stays put inside
// them.
TEST_P(DragsBesideTaps, APressThatStaysWithinTheSlopIsATap) {
  const platform::Vec2 at = screenOfTile(7);
  const platform::Vec3 rest = freeTile(7)->position();
  pressAt(GetParam(), at);
  // Six pixels each way is 8.5 from the press, and the release at seven each way is 9.9, so both
  // stay just inside the ten.
  moveTo(GetParam(), {at.x + 6, at.y + 6});
  EXPECT_NEAR(freeTile(7)->position().x, rest.x, 1e-5);
  releaseAt(GetParam(), {at.x + 7, at.y + 7});
  EXPECT_EQ(liftedNumber(), 7);
}

TEST_P(DragsBesideTaps, APressThatWentPastTheSlopIsNoTapThoughItEndsWhereItBegan) {
  const platform::Vec2 at = screenOfTile(7);
  // Twelve pixels is past the slop. Coming back to 2 and then 0 must not turn the press into a tap
  // again, which a check of the release point alone would miss.
  pressAlong(GetParam(), {at, {at.x + 12, at.y}, {at.x + 2, at.y}, at});
  EXPECT_EQ(liftedNumber(), std::nullopt);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
  EXPECT_TRUE(errorSounded());  // a panel tile dropped on the panel's side springs back
  // Were 7 still lifted, this tap would place it on cell 1; the unchanged board shows that it is
  // not.
  tapAt(GetParam(), cellCentre(1));
  EXPECT_EQ(boardNumbers(), kStart);
}

TEST_P(DragsBesideTaps, ADragPutsTheLiftedTileDown) {
  tapTile(GetParam(), 7);
  ASSERT_EQ(liftedNumber(), 7);
  // The drag moves 5 while 7 is lifted: only 5 may land, and 7 has to go back to its resting look
  // in the panel.
  pressMoveRelease(GetParam(), freeTile(5)->position(), cellCentre(4));
  EXPECT_EQ(boardNumbers(), with({{5, 4}}));
  EXPECT_EQ(liftedNumber(), std::nullopt);
  EXPECT_FALSE(looksLifted(*freeTile(7)));
}

TEST_P(DragsBesideTaps, TheLiftedTileDraggedKeepsTheDragsLookAndLands) {
  tapTile(GetParam(), 7);
  // Both points are taken before the press, as the tile's position changes once the drag begins.
  const platform::Vec2 from = screenOfTile(7), to = harness->screenOf(cellCentre(1));
  const platform::Vec2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
  pressAt(GetParam(), from);
  moveTo(GetParam(), middle);
  // The drag has taken over: no tile counts as lifted by a tap, though the one under the pointer
  // still has the raised look. liftedNumber and looksLifted can therefore differ during a drag.
  EXPECT_EQ(liftedNumber(), std::nullopt);
  EXPECT_TRUE(looksLifted(*freeTile(7)));  // the drag's raised look
  moveTo(GetParam(), to);
  releaseAt(GetParam(), to);
  // The gesture is played piece by piece here, so the closing frame that pressAlong would add is
  // stepped by hand.
  harness->step();
  EXPECT_EQ(boardNumbers(), with({{7, 1}}));
  EXPECT_FALSE(looksLifted(*freeTile(7)));
}

// Replay rebuilds the board: the tile lifted on the old one is gone with it.
TEST_F(TapPlayTest, ALiftedTileGoesWithItsBoard) {
  openLevel(3, 1);
  tapTile(Pointer::Mouse, 7);
  ASSERT_EQ(liftedNumber(), 7);
  logic().Replay();
  harness->step(2);
  EXPECT_EQ(liftedNumber(), std::nullopt);
  // A lift carried over from the old board would place a tile here, so the empty cell has to stay
  // empty.
  tapAt(Pointer::Mouse, cellCentre(1));
  EXPECT_EQ(boardNumbers(), kStart);
  for (platform::SceneObject* t : logic().tileObjects()) EXPECT_FALSE(looksLifted(*t)) << shownNumber(t);
}

INSTANTIATE_TEST_SUITE_P(Pointers, DragsBesideTaps, ::testing::Values(Pointer::Mouse, Pointer::Touch),
                         [](const auto& info) { return nameOf(info.param); });

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// --- the first level of each order as shipped, won with taps alone

class ShippedLevelByTaps : public TapPlayTest,
                           public ::testing::WithParamInterface<std::tuple<int, Pointer, WindowShape>> {
 protected:
  // Replaces the fixture's SetUp without calling it: the scenes are registered and the harness is
  // built here, with default options except for the window size.
  void SetUp() override {
    scenes::registerAllScenes();
    platform::HarnessOptions options;  // the build's own data
    options.width = std::get<2>(GetParam()).width;
    options.height = std::get<2>(GetParam()).height;
    harness = std::make_unique<platform::Harness>(options);
  }
};

TEST_P(ShippedLevelByTaps, IsWonAndMarkedSolved) {
  const auto [order, pointer, shape] = GetParam();
  openLevel(order, 1);
  const Level& level = *logic().level();
  int placed = 0;
  for (size_t k = 0; k < level.mNumbers.size(); ++k) {
    // A "0" marks a cell left for the player, and the text is trimmed before it is compared. The
    // solution's number for the cell is at the same index in mSLTNumbers.
    if (platform::text::trim(level.mNumbers[k]) != "0") continue;
    tapPlace(pointer, platform::text::parseInt(level.mSLTNumbers[k]).value_or(0), static_cast<int>(k));
    ++placed;
  }
  // Without this, a level with no empty cells would go through the loop without a single tap.
  EXPECT_GT(placed, 0);
  EXPECT_EQ(Game::Instance().mGameStatus.load(), Game::GS_Over);
  // The win must also have reached the level's file, not just the running game's state.
  EXPECT_NE(levelFile(order, 1).find("SLTUNLOCKED=1;"), std::string::npos);
}

// Three orders, two pointers and two shapes: twelve levels played to the end.
INSTANTIATE_TEST_SUITE_P(Orders, ShippedLevelByTaps,
                         ::testing::Combine(::testing::Values(3, 4, 5), ::testing::Values(Pointer::Mouse, Pointer::Touch),
                                            ::testing::Values(kWide, kTall)),
                         [](const auto& info) {
                           // Gives names such as Order3_Touch_720x1280.
                           return "Order" + std::to_string(std::get<0>(info.param)) + "_" + nameOf(std::get<1>(info.param)) +
                                  "_" + nameOf(std::get<2>(info.param));
                         });

}  // namespace
}  // namespace board_test

// Dragging free tiles on the order-3 fixture level 1 (given 2 . 6 / 9 . 1 / . 3 .; free tiles
// 4, 5, 7 and 8 for cells 6, 4, 1 and 8): where each release puts the tile, the sound it makes,
// and the cell highlight.
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/world_point.h"
#include "board/board_draw_order.h"
#include "board/board_fixture.h"
#include "board/board_sprites.h"
#include "game/game.h"
#include "platform/audio_player.h"
#include "platform/ui.h"
#include "platform/world.h"

namespace board_test {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Where a tile is released: with its centre at (dx, dy) cells from the centre of `cell`, or, with
// cell -1, in the middle of the free panel's side below its tiles.
struct Target {
  int cell;
  // Offsets are in cell widths and y points up, so a dy of -0.5 is half a cell below the centre.
  float dx = 0;
  float dy = 0;
};

// One drag: the tiles placed beforehand, the number of the tile moved and its target, then the
// board, panel and sound expected after the release.
struct DropCase {
  const char* name;
  std::vector<std::pair<int, int>> before;  // (number, cell) placed first
  int moved;
  Target target;
  std::vector<int> board;  // afterwards, 0 for an empty cell
  std::vector<int> panel;  // afterwards, in panel order
  bool good;               // "correct" rather than "error"
};

// The given numbers by cell, row by row, 0 for a cell to fill. It must stay above kDrops, whose
// initialiser copies it and calls with().
const std::vector<int> kGivens{2, 0, 6, 9, 0, 1, 0, 3, 0};

// Lays placements over a copy of the givens: with({{7, 1}}) is 2 7 6 / 9 0 1 / 0 3 0. Cells not
// named keep their given or their 0.
std::vector<int> with(std::vector<std::pair<int, int>> placed) {
  std::vector<int> board = kGivens;
  for (auto [number, cell] : placed) board[static_cast<size_t>(cell)] = number;
  return board;
}

// The last three cases close in on the reach of a cell: 0.45 cells from the centre is accepted and
// 0.5 is refused. The diagonal case is measured as a straight distance, 0.318 * 1.414 = 0.45, so
// it is accepted as well. A tile let go on its own cell leaves the board as it was and counts as
// an error.
const DropCase kDrops[] = {
    {"PlacesOnAnEmptyCell", {}, 7, {1}, with({{7, 1}}), {4, 5, 8}, true},
    {"DisplacesAPlacedTile", {{7, 1}}, 5, {1}, with({{5, 1}}), {4, 7, 8}, true},
    {"SwapsTwoPlacedTiles", {{7, 1}, {5, 4}}, 7, {4}, with({{5, 1}, {7, 4}}), {4, 8}, true},
    {"MovesToAnEmptyCell", {{7, 1}}, 7, {4}, with({{7, 4}}), {4, 5, 8}, true},
    {"ReturnsToTheFreePanel", {{7, 1}}, 7, {-1}, kGivens, {4, 5, 7, 8}, true},
    {"SpringsBackFromAGivenCell", {}, 7, {0}, kGivens, {4, 5, 7, 8}, false},
    {"StaysOnItsOwnCell", {{7, 1}}, 7, {1, 0.2f, 0.1f}, with({{7, 1}}), {4, 5, 8}, false},
    {"SpringsBackBetweenCells", {}, 7, {1, 0, -0.5f}, kGivens, {4, 5, 7, 8}, false},
    {"SpringsBackOnTheFreeSide", {}, 7, {-1}, kGivens, {4, 5, 7, 8}, false},
    {"PlacedAt045CellsFromTheCentre", {}, 8, {8, 0, -0.45f}, with({{8, 8}}), {4, 5, 7}, true},
    {"SpringsBackAt05CellsFromTheCentre", {}, 8, {8, 0, -0.5f}, kGivens, {4, 5, 7, 8}, false},
    {"PlacedAt045CellsDiagonally", {}, 4, {6, -0.318f, -0.318f}, with({{4, 6}}), {5, 7, 8}, true},
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

class Drops : public BoardTest, public ::testing::WithParamInterface<DropCase> {
 protected:
  // Turns a target into world coordinates by scaling the cell offsets with bw(); {8, 0, -0.45f}
  // lands 0.45 cell widths below the centre of cell 8.
  Vec3 where(Target t) const {
    if (t.cell < 0) return {0.3f * logic().playArea().first, -3.5f, 0};
    return cellCentre(t.cell) + Vec3{t.dx * bw(), t.dy * bw(), 0};
  }
};

TEST_P(Drops, PutsTheTileWhereTheRuleSays) {
  const DropCase& c = GetParam();
  openLevel(3, 1);
  for (auto [number, cell] : c.before) place(number, cell);
  SceneObject* tile = freeTile(c.moved);
  dropAt(tile, where(c.target));

  EXPECT_EQ(boardNumbers(), c.board);
  EXPECT_EQ(freePanelNumbers(), c.panel);
  EXPECT_EQ(correctSounded(), c.good);
  EXPECT_EQ(errorSounded(), !c.good);
  // Every tile rests in its slot again: placed ones on their cells, the rest in the sorted panel.
  for (size_t k = 0; k < logic().blocks().size(); ++k) {
    if (SceneObject* t = logic().blocks()[k]) {
      EXPECT_NEAR(t->position().x, cellCentre(static_cast<int>(k)).x, 1e-4);
      EXPECT_NEAR(t->position().y, cellCentre(static_cast<int>(k)).y, 1e-4);
    }
  }
  const auto& panel = logic().freeTiles();
  for (size_t k = 0; k < panel.size(); ++k) {
    const Vec3 slot = world(logic().geometry().freeSlot(static_cast<int>(k), static_cast<int>(panel.size())));
    EXPECT_NEAR(panel[k]->position().x, slot.x, 1e-4);
    EXPECT_NEAR(panel[k]->position().y, slot.y, 1e-4);
  }
  auto* renderer = tile->get<platform::SpriteRenderer>();
  EXPECT_EQ(renderer->sortingOrder, draw_order::kTile);
  EXPECT_FLOAT_EQ(renderer->color.a, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Release, Drops, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

// The tiles are placed as 8, 7, 4 but come back as 4, 5, 7, 8: the panel is sorted by number, not
// by the order of placing or returning.
TEST_F(BoardTest, ClearReturnsPlacedTilesInOrderAndKeepsGivens) {
  openLevel(3, 1);
  place(8, 8);
  place(7, 1);
  place(4, 6);
  logic().moveFreeGridsBackToFreePanel();
  EXPECT_EQ(boardNumbers(), kGivens);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

// With the music off nothing sounds before the first move, so the sound device opens with its
// chime, which is still heard.
TEST_F(BoardTest, TheFirstMovesChimeSoundsWhenNothingSoundedBefore) {
  Game::Instance().mMusicStatus = false;
  Game::Instance().mSoundStatus = true;
  Game::Instance().saveUserData();
  openLevel(3, 1);
  ASSERT_FALSE(platform::audioAvailable()) << "nothing has sounded yet";
  place(7, 1);
  EXPECT_TRUE(correctSounded());
}

// Tiles are handed the board that builds them: a board under another name still takes drops.
TEST_F(BoardTest, TilesReachTheBoardThatBuiltThem) {
  openLevel(3, 1);
  GameLogic& board = logic();
  board.object().setName("Board");
  board.Replay();  // tiles built after the rename
  harness->step();
  SceneObject* seven = board.tileObjects()[0];
  silenceEffects();
  harness->dragWorld(seven->position(), world(board.geometry().cellCentre(1)));
  harness->step();
  EXPECT_EQ(board.blocks()[1], seven);
  EXPECT_NEAR(seven->position().x, world(board.geometry().cellCentre(1)).x, 1e-4);
  EXPECT_TRUE(correctSounded());
}

TEST_F(BoardTest, HeldTileRisesAndFollowsThePointerWithItsOffset) {
  openLevel(3, 1);
  SceneObject* tile = freeTile(5);
  const Vec3 start = tile->position();
  // The tile is gripped off its centre. It must move by the pointer's own shift of (-2, 1); if it
  // jumped to the pointer it would be off by 0.3 and 0.2, well beyond the tolerance of 0.02.
  const Vec3 grip = start + Vec3{0.3f, -0.2f, 0};
  harness->pressWorld(grip);
  harness->moveWorld(grip + Vec3{-2, 1, 0});
  EXPECT_NEAR(tile->position().x, start.x - 2, 0.02);
  EXPECT_NEAR(tile->position().y, start.y + 1, 0.02);
  EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sortingOrder, draw_order::kHeldTile);
  EXPECT_FLOAT_EQ(tile->get<platform::SpriteRenderer>()->color.a, 0.75f);
  // The label has a sorting order of its own and must rise with the tile.
  EXPECT_EQ(tile->getInChildren<platform::TextLabel>(true)->sortingOrder, draw_order::kHeldTileLabel);
  // Ends the drag, so that the test does not finish with a tile held.
  harness->releaseWorld(grip + Vec3{-2, 1, 0});
}

// A release the input guard drops must not leave the tile raised, translucent and out of place.
struct DroppedRelease {
  const char* name;
  bool overControl;  // released over the clear button
  Game::GameStatus status;
};

void PrintTo(const DroppedRelease& c, std::ostream* os) { *os << c.name; }

class DroppedReleases : public BoardTest, public ::testing::WithParamInterface<DroppedRelease> {};

// The 7 is lifted from cell 1 and carried over the empty cell 4, where a normal release would
// place it. The dropped release must send it back to cell 1 with its look restored.
TEST_P(DroppedReleases, RestoreTheTile) {
  const DroppedRelease& c = GetParam();
  openLevel(3, 1);
  place(7, 1);
  SceneObject* tile = freeTile(7);
  silenceEffects();
  harness->pressWorld(tile->position());
  harness->moveWorld(cellCentre(4));
  // Set only after the press, since a press made while paused would be ignored and no tile would
  // be held.
  Game::Instance().mGameStatus = c.status;
  if (c.overControl) {
    // The button is a UI control, so the pointer is moved in screen coordinates here, not in world
    // ones.
    const platform::Vec2 button = harness->screenCenterOf(*logic().ClearButton);
    harness->moveScreen(button);
    harness->releaseScreen(button);
  } else {
    harness->releaseWorld(cellCentre(4));
  }
  harness->step();
  EXPECT_EQ(boardNumbers(), with({{7, 1}}));
  EXPECT_NEAR(tile->position().x, cellCentre(1).x, 1e-4);
  EXPECT_NEAR(tile->position().y, cellCentre(1).y, 1e-4);
  EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sortingOrder, draw_order::kTile);
  EXPECT_FLOAT_EQ(tile->get<platform::SpriteRenderer>()->color.a, 1.0f);
  EXPECT_EQ(tile->getInChildren<platform::TextLabel>(true)->sortingOrder, draw_order::kTileLabel);
  // A dropped release is neither a good nor a bad placement, so no sound may follow.
  EXPECT_FALSE(correctSounded());
  EXPECT_FALSE(errorSounded());
}

INSTANTIATE_TEST_SUITE_P(Guard, DroppedReleases,
                         ::testing::Values(DroppedRelease{"OverAControl", true, Game::GS_Running},
                                           DroppedRelease{"WhilePaused", false, Game::GS_Paused}),
                         [](const auto& info) { return std::string(info.param.name); });

// A press the guard ignored has no release: the tile keeps its look and its place.
TEST_F(BoardTest, ReleaseAfterAnIgnoredPressChangesNothing) {
  openLevel(3, 1);
  SceneObject* tile = freeTile(7);
  const Vec3 start = tile->position();
  silenceEffects();
  // The pause covers the press alone. The game runs again before the move and the release, so only
  // the missing press can keep the 7 off cell 1, which would otherwise accept it.
  Game::Instance().mGameStatus = Game::GS_Paused;
  harness->pressWorld(start);
  Game::Instance().mGameStatus = Game::GS_Running;
  harness->moveWorld(cellCentre(1));
  harness->releaseWorld(cellCentre(1));
  EXPECT_EQ(boardNumbers(), kGivens);
  EXPECT_NEAR(tile->position().x, start.x, 1e-4);
  EXPECT_EQ(tile->get<platform::SpriteRenderer>()->sortingOrder, draw_order::kTile);
  EXPECT_FALSE(errorSounded());
}

TEST_F(BoardTest, PressUnderAnOpenDialogMovesNothing) {
  openLevel(3, 1, /*guided=*/false);
  ASSERT_TRUE(cards().HelpPanel->activeSelf());
  SceneObject* tile = freeTile(7);
  const Vec3 start = tile->position();
  dropAt(tile, cellCentre(1));
  EXPECT_EQ(boardNumbers(), kGivens);
  EXPECT_NEAR(tile->position().x, start.x, 1e-4);
}

// Compares with the lit sprite of the current colour set, so a cell still showing the lit sprite
// of another set counts as dark.
bool lit(const SceneObject* cell) {
  return cell->get<platform::SpriteRenderer>()->sprite == board_sprites::gridNamed("grid_on", Game::Instance().mGridType);
}

TEST_F(BoardTest, CellUnderAHeldTileLightsUpAndDarkensWhenLeft) {
  openLevel(3, 1);
  SceneObject* tile = freeTile(5);
  harness->pressWorld(tile->position());
  harness->moveWorld(cellCentre(4) + Vec3{0.2f, 0, 0});
  harness->step();
  EXPECT_TRUE(lit(logic().gridlist[4]));
  // Half a cell from the centre is outside the reach of a drop, so the highlight must go out
  // there: a lit cell tells the player that a release would place the tile.
  harness->moveWorld(cellCentre(4) + Vec3{0, -0.5f * bw(), 0});
  harness->step();
  EXPECT_FALSE(lit(logic().gridlist[4]));
  harness->releaseWorld(cellCentre(4) + Vec3{0, -0.5f * bw(), 0});
}

// Every cell with a free tile resting on it stays lit, also after a displacement or a swap
// made one of its tiles leave.
struct HighlightCase {
  const char* name;
  std::vector<std::pair<int, int>> drops;  // (number, cell) in order; cell -1: back to the panel
  // In ascending order, because the test collects the lit cells by walking gridlist from the
  // start.
  std::vector<int> litCells;
};

void PrintTo(const HighlightCase& c, std::ostream* os) { *os << c.name; }

class Highlights : public BoardTest, public ::testing::WithParamInterface<HighlightCase> {};

TEST_P(Highlights, LightExactlyTheOccupiedCells) {
  openLevel(3, 1);
  for (auto [number, cell] : GetParam().drops) {
    // Cell -1 uses the same spot on the free side as Drops::where().
    dropAt(freeTile(number), cell < 0 ? Vec3{0.3f * logic().playArea().first, -3.5f, 0} : cellCentre(cell));
  }
  std::vector<int> litCells;
  for (size_t k = 0; k < logic().gridlist.size(); ++k) {
    if (lit(logic().gridlist[k])) litCells.push_back(static_cast<int>(k));
  }
  EXPECT_EQ(litCells, GetParam().litCells);
}

// In Swapped the 7 goes to cell 1 and the 5 to cell 4, then the 7 is dropped on the 5: they change
// places and both cells stay lit. In Displaced the 5 sends the 7 back to the panel, yet cell 1
// stays lit because the 5 now rests on it.
INSTANTIATE_TEST_SUITE_P(Cells, Highlights,
                         ::testing::Values(HighlightCase{"Placed", {{7, 1}, {4, 6}}, {1, 6}},
                                           HighlightCase{"Displaced", {{7, 1}, {5, 1}}, {1}},
                                           HighlightCase{"Swapped", {{7, 1}, {5, 4}, {7, 4}}, {1, 4}},
                                           HighlightCase{"Returned", {{7, 1}, {7, -1}}, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, ColourChangeRelightsOccupiedCellsInTheNewColour) {
  openLevel(3, 1);
  place(7, 1);
  // lit() reads the set in use at the time of the call, so after this change cell 1 passes only if
  // it was given the new set's lit sprite.
  logic().changeColor();
  EXPECT_TRUE(lit(logic().gridlist[1]));
  EXPECT_FALSE(lit(logic().gridlist[4]));
}

// Position-based drops: within a third of a cell of a cell to fill's centre.
struct PositionDrop {
  const char* name;
  float offset;  // cells to the right of cell 4's centre
  bool placed;
};

void PrintTo(const PositionDrop& c, std::ostream* os) { *os << c.name; }

class PositionDrops : public BoardTest, public ::testing::WithParamInterface<PositionDrop> {};

// onGridDrop() judges the tile by where it stands, so the tile is moved there directly without a
// pointer. The limit is tighter than for a dragged release: 0.3 cells is within a third and is
// placed, while 0.4 is refused here.
TEST_P(PositionDrops, PlaceOnlyCloseToTheCentre) {
  openLevel(3, 1);
  SceneObject* tile = freeTile(5);
  tile->setPosition(cellCentre(4) + Vec3{GetParam().offset * bw(), 0, 0});
  logic().onGridDrop(tile);
  EXPECT_EQ(boardNumbers()[4], GetParam().placed ? 5 : 0);
  EXPECT_TRUE(harness->logged("offset: ("));
}

INSTANTIATE_TEST_SUITE_P(Offsets, PositionDrops,
                         ::testing::Values(PositionDrop{"Centre", 0, true}, PositionDrop{"ThreeTenths", 0.3f, true},
                                           PositionDrop{"FourTenths", 0.4f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardTest, PositionDropRightOfTheBoardReturnsAPlacedTile) {
  openLevel(3, 1);
  place(7, 1);
  SceneObject* tile = freeTile(7);
  // Cell 2 is the last of its row, so the board ends half a cell to the right of its centre; 1.2
  // cells is clearly outside, and the placed 7 goes back to the panel.
  tile->setPosition(cellCentre(2) + Vec3{1.2f * bw(), 0, 0});
  logic().onGridDrop(tile);
  EXPECT_EQ(boardNumbers(), kGivens);
  EXPECT_EQ(freePanelNumbers(), (std::vector<int>{4, 5, 7, 8}));
}

}  // namespace
}  // namespace board_test

// The board's rules on their own, without a scene: the drop table, the free panel's order, the
// line sums and eye-mode differences, the win test, clearing, undo and redo, and restoring a saved
// board.
#include "rules/board_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Numbers = std::vector<int>;
using Placements = std::vector<std::pair<int, int>>;  // (number, cell)

// The square is written row by row, so cell k lies in row k / 3 and column k % 3, and its eight
// lines each add up to 15. Passed as the solution, it supplies the numbers of the free tiles: the
// blanks of kFourToFill at cells 1, 4, 6 and 8 pick 7, 5, 4 and 8 from it.
const Numbers kLoShu{2, 7, 6, 9, 5, 1, 4, 3, 8};
// The order-3 board 2 . 6 / 9 . 1 / . 3 .: free tiles 7, 5, 4 and 8 (ids 0 to 3) for cells 1, 4,
// 6 and 8.
const Numbers kFourToFill{2, 0, 6, 9, 0, 1, 0, 3, 0};
// With no givens, all nine numbers of the solution become free tiles, so a test can build whatever
// arrangement it likes.
const Numbers kAllBlank(9, 0);

BoardModel fourToFill() { return BoardModel(3, kFourToFill, kLoShu); }

// The free tile carrying `number`; the boards here have one each.
int tileShowing(const BoardModel& model, int number) {
  // The first match wins, so on a board with twin numbers this would return the lowest id whatever
  // was meant; the twin-number tests therefore drop by tile id. ADD_FAILURE is used because the
  // fatal ASSERT macros need a function returning void.
  for (int t = 0; t < model.tileCount(); ++t) {
    if (model.tileNumber(t) == number) return t;
  }
  ADD_FAILURE() << "no free tile " << number;
  return BoardModel::kNone;
}

// Placements go through drop() in the order given, so each one is a step in the history, and tests
// rely on that when they undo or count moves. A failed ASSERT leaves this helper alone; the
// calling test runs on.
void placeAll(BoardModel& model, const Placements& placements) {
  for (auto [number, cell] : placements) {
    ASSERT_NE(model.drop(tileShowing(model, number), DropTarget::cell(cell)), DropOutcome::SprangBack)
        << number << " on " << cell;
  }
}

// panel() holds tile ids, not numbers: on the untouched fourToFill board the ids 2, 1, 0, 3 read
// as 4, 5, 7, 8 here.
Numbers panelNumbers(const BoardModel& model) {
  Numbers numbers;
  for (int t : model.panel()) numbers.push_back(model.tileNumber(t));
  return numbers;
}

// Writes straight into a copy of the puzzle without asking the model, so it can also spell boards
// that no play could reach, as the refused restore cases do. with({{7, 1}}) is 2 7 6 / 9 . 1 / . 3
// .
Numbers with(Placements placed) {
  Numbers board = kFourToFill;
  for (auto [number, cell] : placed) board[static_cast<size_t>(cell)] = number;
  return board;
}

// --- the drop table

// What `moved` is released on: cell `cell`, the panel side (kPanel) or nowhere (kNowhere).
constexpr int kPanel = -100;
// The marker values must stay clear of the cell numbers the tables use, and those include -1 and
// 9, just off either end of the board.
constexpr int kNowhere = -200;

// Whatever is not a marker goes to DropTarget::cell unchecked, so an index off the board reaches
// the model and the model has to refuse it.
DropTarget targetOf(int where) {
  if (where == kPanel) return DropTarget::panel();
  if (where == kNowhere) return DropTarget::nowhere();
  return DropTarget::cell(where);
}

// One row of the table: `before` is played with placeAll, then a single drop is judged by its
// outcome, the board and the panel together.
struct DropCase {
  const char* name;
  Placements before;
  int moved;  // the tile's number
  int where;
  DropOutcome outcome;
  Numbers board;  // afterwards, 0 for an empty cell
  Numbers panel;  // afterwards, in panel order
};

void PrintTo(const DropCase& c, std::ostream* os) { *os << c.name; }

// What the moved tile came from decides the fate of the one it lands on. 5 from the panel onto 7
// in cell 1 sends 7 to the panel, leaving 4, 7, 8 there; 7 from cell 1 onto 5 in cell 4 sends 5 to
// cell 1, and the panel stays 4, 8.
const DropCase kDrops[] = {
    {"PanelTileOntoAnEmptyCellIsPlaced", {}, 7, 1, DropOutcome::Placed, with({{7, 1}}), {4, 5, 8}},
    {"PanelTileOntoAPlacedTileDisplacesIt", {{7, 1}}, 5, 1, DropOutcome::Displaced, with({{5, 1}}), {4, 7, 8}},
    {"PlacedTileOntoAPlacedTileSwaps", {{7, 1}, {5, 4}}, 7, 4, DropOutcome::Swapped, with({{5, 1}, {7, 4}}), {4, 8}},
    {"PlacedTileOntoAnEmptyCellMoves", {{7, 1}}, 7, 4, DropOutcome::Moved, with({{7, 4}}), {4, 5, 8}},
    {"PlacedTileOverThePanelReturns", {{7, 1}, {5, 4}}, 7, kPanel, DropOutcome::ReturnedToPanel, with({{5, 4}}),
     {4, 7, 8}},
    {"PanelTileOntoAGivenCellSpringsBack", {}, 7, 0, DropOutcome::SprangBack, kFourToFill, {4, 5, 7, 8}},
    {"PlacedTileOntoAGivenCellSpringsBack", {{7, 1}}, 7, 3, DropOutcome::SprangBack, with({{7, 1}}), {4, 5, 8}},
    {"PlacedTileOnItsOwnCellSpringsBack", {{7, 1}}, 7, 1, DropOutcome::SprangBack, with({{7, 1}}), {4, 5, 8}},
    {"PanelTileOverThePanelSpringsBack", {{7, 1}}, 5, kPanel, DropOutcome::SprangBack, with({{7, 1}}), {4, 5, 8}},
    {"PanelTileNowhereSpringsBack", {}, 5, kNowhere, DropOutcome::SprangBack, kFourToFill, {4, 5, 7, 8}},
    {"PlacedTileNowhereSpringsBack", {{7, 1}}, 7, kNowhere, DropOutcome::SprangBack, with({{7, 1}}), {4, 5, 8}},
    {"PastTheLastCellSpringsBack", {}, 8, 9, DropOutcome::SprangBack, kFourToFill, {4, 5, 7, 8}},
    {"BeforeTheFirstCellSpringsBack", {{8, 8}}, 8, -1, DropOutcome::SprangBack, with({{8, 8}}), {4, 5, 7}},
};

class ModelDrops : public ::testing::TestWithParam<DropCase> {};

TEST_P(ModelDrops, FollowTheTable) {
  const DropCase& c = GetParam();
  BoardModel model = fourToFill();
  placeAll(model, c.before);
  const int tile = tileShowing(model, c.moved);

  EXPECT_EQ(model.drop(tile, targetOf(c.where)), c.outcome);
  EXPECT_EQ(model.cellNumbers(), c.board);
  EXPECT_EQ(panelNumbers(model), c.panel);
  // Both directions of the placement agree.
  for (int t = 0; t < model.tileCount(); ++t) {
    // cellOf and tileOn must be inverses, and a tile is in the panel exactly when it has no cell.
    // Comparing the count with 1 also catches a free tile that is listed twice.
    const int k = model.cellOf(t);
    const bool inPanel = std::count(model.panel().begin(), model.panel().end(), t) == 1;
    EXPECT_EQ(inPanel, k == BoardModel::kNone) << "tile " << t;
    if (k != BoardModel::kNone) {
      EXPECT_EQ(model.tileOn(k), t);
    }
  }
}

// The case name becomes part of the test's name, so GoogleTest needs it to be unique in its table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Release, ModelDrops, ::testing::ValuesIn(kDrops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardModel, UnknownTilesSpringBack) {
  BoardModel model = fourToFill();
  // The ids run from 0 to 3, so these are the nearest ones outside on either side. Cell 1 is
  // empty, which leaves the tile as the sole reason for a refusal.
  for (int tile : {-1, 4}) EXPECT_EQ(model.drop(tile, DropTarget::cell(1)), DropOutcome::SprangBack);
  EXPECT_EQ(model.cellNumbers(), kFourToFill);
}

TEST(BoardModel, BuildsTilesInCellOrderOfTheBlanks) {
  const BoardModel model = fourToFill();
  ASSERT_EQ(model.tileCount(), 4);
  // The outer parentheses keep the commas inside the braces from splitting the macro's arguments,
  // since the preprocessor does not group by braces.
  EXPECT_EQ((Numbers{model.tileNumber(0), model.tileNumber(1), model.tileNumber(2), model.tileNumber(3)}),
            (Numbers{7, 5, 4, 8}));
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(model.isGiven(k), kFourToFill[static_cast<size_t>(k)] != 0) << k;
    EXPECT_EQ(model.tileOn(k), BoardModel::kNone) << k;
  }
  EXPECT_EQ(model.panel(), (Numbers{2, 1, 0, 3}));
}

TEST(BoardModel, RejectsListsOfTheWrongLength) {
  const Numbers eight(8, 1);
  EXPECT_THROW(BoardModel(3, eight, kLoShu), std::invalid_argument);
  EXPECT_THROW(BoardModel(3, kFourToFill, eight), std::invalid_argument);
  // Empty lists do match an order of 0, so here it is the order itself that has to be refused.
  EXPECT_THROW(BoardModel(0, Numbers{}, Numbers{}), std::invalid_argument);
}

// --- the free panel

TEST(BoardModel, PanelKeepsNumberOrderWithTiesByTileId) {
  // Free tiles 5, 3, 5, 1, 3 (ids 0 to 4) on an all-blank board with givens 2, 4 and 6 at the end.
  BoardModel model(3, Numbers{0, 0, 0, 0, 0, 2, 4, 6, 9}, Numbers{5, 3, 5, 1, 3, 2, 4, 6, 9});
  // Number 1 is id 3, the two 3s are ids 1 and 4, and the two 5s are ids 0 and 2; sorting by
  // number and then by id gives this list.
  EXPECT_EQ(model.panel(), (Numbers{3, 1, 4, 0, 2}));
  // A tile that comes back takes its sorted place, not the end.
  ASSERT_EQ(model.drop(1, DropTarget::cell(0)), DropOutcome::Placed);
  ASSERT_EQ(model.drop(2, DropTarget::cell(1)), DropOutcome::Placed);
  EXPECT_EQ(model.panel(), (Numbers{3, 4, 0}));
  ASSERT_EQ(model.drop(1, DropTarget::panel()), DropOutcome::ReturnedToPanel);
  EXPECT_EQ(model.drop(4, DropTarget::cell(1)), DropOutcome::Displaced);
  // Tile 1 came back in front of its twin 4, then 4 left for cell 1 and pushed out tile 2, which
  // queues behind tile 0 because both carry 5.
  EXPECT_EQ(model.panel(), (Numbers{3, 1, 0, 2}));
}

// --- sums

struct SumCase {
  const char* name;
  int order;
  Numbers puzzle;
  Numbers solution;
  Placements placements;
  std::vector<BoardModel::Sum> rows, columns;
  BoardModel::Sum mainDiagonal, antiDiagonal;
};

void PrintTo(const SumCase& c, std::ostream* os) { *os << c.name; }

// One such number still fits in a 32-bit int, but the sum of two does not, so a line sum kept in
// int would overflow.
constexpr int kBig = 2'000'000'000;
// The first factor is already a Sum, so the product is computed in that type; 3 * kBig in int
// would overflow.
constexpr BoardModel::Sum kBig3 = BoardModel::Sum{3} * kBig;

// Empty cells count as 0. GivensOnly reads 2 . 6 / 9 . 1 / . 3 ., so its rows give 8, 10 and 3,
// its columns 11, 3 and 7, and its diagonals just their corners, 2 and 6. LargePlacedTiles reaches
// its top row by drops instead of givens: three times kBig, less 1 and less 2, is kBig3 - 3.
const SumCase kSums[] = {
    {"GivensOnly", 3, kFourToFill, kLoShu, {}, {8, 10, 3}, {11, 3, 7}, 2, 6},
    {"PlacedTilesCount", 3, kFourToFill, kLoShu, {{8, 1}, {7, 4}}, {16, 17, 3}, {11, 18, 7}, 9, 13},
    {"LoShu", 3, kFourToFill, kLoShu, {{7, 1}, {5, 4}, {4, 6}, {8, 8}}, {15, 15, 15}, {15, 15, 15}, 15, 15},
    {"EmptyBoard", 4, Numbers(16, 0), Numbers(16, 1), {}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0},
    // Three numbers of two thousand million reach past the range of int.
    {"LargeGivens", 3, {kBig, kBig, kBig, 0, kBig, 0, kBig, 0, -kBig}, Numbers(9, 1), {},
     {kBig3, kBig, 0}, {2 * BoardModel::Sum{kBig}, 2 * BoardModel::Sum{kBig}, 0}, kBig, kBig3},
    {"LargePlacedTiles", 3, {0, 0, 0, 1, 1, 1, 1, 1, 1}, {kBig, kBig - 1, kBig - 2, 1, 1, 1, 1, 1, 1},
     {{kBig, 0}, {kBig - 1, 1}, {kBig - 2, 2}}, {kBig3 - 3, 3, 3}, {kBig + 2, kBig + 1, kBig}, kBig + 2, kBig},
    {"NegativeNumbers", 3, {-kBig, -kBig, -kBig, 0, 0, 0, 0, 0, 0}, Numbers(9, 0), {}, {-kBig3, 0, 0},
     {-kBig, -kBig, -kBig}, -kBig, -kBig},
};

class ModelSums : public ::testing::TestWithParam<SumCase> {};

TEST_P(ModelSums, EveryLineAndItsEyeDifference) {
  const SumCase& c = GetParam();
  BoardModel model(c.order, c.puzzle, c.solution);
  placeAll(model, c.placements);
  std::vector<std::pair<int, BoardModel::Sum>> expected;  // (line, sum)
  // Line indices are asked of the model, so the test does not depend on how rows, columns and
  // diagonals are numbered.
  for (int i = 0; i < c.order; ++i) {
    expected.emplace_back(model.rowLine(i), c.rows[static_cast<size_t>(i)]);
    expected.emplace_back(model.columnLine(i), c.columns[static_cast<size_t>(i)]);
  }
  expected.emplace_back(model.mainDiagonalLine(), c.mainDiagonal);
  expected.emplace_back(model.antiDiagonalLine(), c.antiDiagonal);
  // There are two lines per row index plus two diagonals, 8 for order 3; a match shows that no
  // line of the model goes unchecked.
  ASSERT_EQ(static_cast<int>(expected.size()), model.lineCount());
  for (auto [line, sum] : expected) {
    EXPECT_EQ(model.lineSum(line), sum) << "line " << line;
    // The difference is signed and negative while a line falls short: the top row of GivensOnly
    // holds 8 of 15, so it is -7.
    EXPECT_EQ(model.eyeDifference(line), sum - model.magicSum()) << "line " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ModelSums, ::testing::ValuesIn(kSums),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardModel, MagicSumOfEachOrder) {
  // The magic sum is n(n² + 1) / 2, for instance 4 * 17 / 2 = 34. The solution passed here is all
  // zeros, so the sum has to come from the order alone.
  for (auto [order, magic] : {std::pair{3, 15}, {4, 34}, {5, 65}}) {
    const Numbers blank(static_cast<size_t>(order * order), 0);
    EXPECT_EQ(BoardModel(order, blank, blank).magicSum(), magic) << order;
  }
}

// Random drops on an order-5 board: after each one the sums match a count from scratch, the
// panel stays sorted and every tile is in exactly one place.
TEST(BoardModel, SumsAndPlacesStayConsistentOverManyDrops) {
  const Numbers siamese{17, 24, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13, 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
  Numbers puzzle = siamese;
  for (int k : {1, 4, 6, 9, 12, 15, 18, 21, 24}) puzzle[static_cast<size_t>(k)] = 0;
  BoardModel model(5, puzzle, siamese);
  // The fixed seed makes a failing step number repeatable with the same standard library.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> tile(0, model.tileCount() - 1), where(-2, 25);
  for (int step = 0; step < 2000; ++step) {
    // -2 means the panel and 25 nowhere; the rest are cells, with -1 kept in the range so that a
    // bad index turns up among the good ones.
    const int w = where(random);
    model.drop(tile(random), w == -2 ? DropTarget::panel() : w == 25 ? DropTarget::nowhere() : DropTarget::cell(w));
    const Numbers board = model.cellNumbers();
    // Five rows, five columns and two diagonals. The tally is rebuilt from the board after each
    // drop, so a sum that the model let drift shows at the step where it happened.
    std::vector<BoardModel::Sum> counted(12, 0);
    for (int k = 0; k < 25; ++k) {
      const int r = k / 5, c = k % 5;
      const BoardModel::Sum number = board[static_cast<size_t>(k)];
      counted[static_cast<size_t>(model.rowLine(r))] += number;
      counted[static_cast<size_t>(model.columnLine(c))] += number;
      if (r == c) counted[static_cast<size_t>(model.mainDiagonalLine())] += number;
      if (r + c == 4) counted[static_cast<size_t>(model.antiDiagonalLine())] += number;
    }
    for (int line = 0; line < model.lineCount(); ++line) {
      ASSERT_EQ(model.lineSum(line), counted[static_cast<size_t>(line)]) << "step " << step << " line " << line;
    }
    // 65 is the magic sum of order 5. The comparison runs both ways: solved() must be true when
    // all twelve lines reach it and false otherwise.
    const bool allMagic = std::all_of(counted.begin(), counted.end(), [](BoardModel::Sum s) { return s == 65; });
    ASSERT_EQ(model.solved(), allMagic) << "step " << step;
    const Numbers panel = panelNumbers(model);
    ASSERT_TRUE(std::is_sorted(panel.begin(), panel.end())) << "step " << step;
    int placed = 0;
    for (int k = 0; k < 25; ++k) placed += model.tileOn(k) != BoardModel::kNone;
    // Occupied cells and panel entries must add up to the tile count, so no drop may lose a tile
    // or double it.
    ASSERT_EQ(placed + static_cast<int>(panel.size()), model.tileCount()) << "step " << step;
  }
}

// --- the win

// The eight squares of Lo Shu: turned 0 to 3 quarter turns, each also mirrored.
std::vector<Numbers> loShuSymmetries() {
  std::vector<Numbers> squares;
  Numbers square = kLoShu;
  for (int turn = 0; turn < 4; ++turn) {
    Numbers turned(9), mirrored(9);
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) {
        // A clockwise quarter turn takes row r, column c to row c, column 2 - r: the 2 in cell 0
        // goes to cell 2 and the 6 there goes to cell 8, making the top row 4 9 2.
        turned[static_cast<size_t>(c * 3 + 2 - r)] = square[static_cast<size_t>(r * 3 + c)];
        // The mirror image keeps the row and reverses the columns, so 2 7 6 becomes 6 7 2. It is
        // taken from the square before this turn, which pairs each orientation with its own
        // mirror.
        mirrored[static_cast<size_t>(r * 3 + 2 - c)] = square[static_cast<size_t>(r * 3 + c)];
      }
    }
    squares.push_back(square);
    squares.push_back(mirrored);
    square = turned;
  }
  return squares;
}

Placements arrangement(const Numbers& board) {
  Placements placements;
  // Empty cells come out as pairs with number 0, which no tile carries here, so a caller with a
  // partly filled board has to drop those pairs before placeAll.
  for (size_t k = 0; k < board.size(); ++k) placements.emplace_back(board[k], static_cast<int>(k));
  return placements;
}

TEST(BoardModel, EveryMagicArrangementWinsNotOnlyTheStoredSolution) {
  const std::vector<Numbers> squares = loShuSymmetries();
  ASSERT_EQ(squares.size(), 8u);
  for (const Numbers& square : squares) {
    BoardModel model(3, kAllBlank, kLoShu);
    placeAll(model, arrangement(square));
    EXPECT_TRUE(model.solved()) << ::testing::PrintToString(square);
    EXPECT_EQ(model.cellNumbers(), square);
  }
}

struct UnsolvedCase {
  const char* name;
  Numbers board;
};

// Rows and columns all reach 15 with the first two columns exchanged; the diagonals do not.
const UnsolvedCase kUnsolved[] = {
    {"DiagonalsOff", {7, 2, 6, 5, 9, 1, 3, 4, 8}},
    {"OneCellEmpty", {2, 7, 6, 9, 5, 1, 4, 3, 0}},
    {"TwoTilesSwapped", {7, 2, 6, 9, 5, 1, 4, 3, 8}},
};

TEST(BoardModel, NoWinUntilEveryLineReachesTheMagicSum) {
  for (const UnsolvedCase& c : kUnsolved) {
    // OneCellEmpty leaves five lines at 15, while the last row, last column and main diagonal
    // stand at 7. TwoTilesSwapped keeps all its rows at 15 but brings the first two columns to 20
    // and 10.
    BoardModel model(3, kAllBlank, kLoShu);
    Placements placements;
    for (auto [number, cell] : arrangement(c.board)) {
      if (number != 0) placements.emplace_back(number, cell);
    }
    placeAll(model, placements);
    EXPECT_FALSE(model.solved()) << c.name;
  }
}

TEST(BoardModel, LargerOrdersWinWithTheirSquares) {
  const Numbers durer{16, 3, 2, 13, 5, 10, 11, 8, 9, 6, 7, 12, 4, 15, 14, 1};
  const Numbers siamese{17, 24, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13, 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
  for (const Numbers* square : {&durer, &siamese}) {
    const int order = square->size() == 16 ? 4 : 5;
    BoardModel model(order, Numbers(square->size(), 0), *square);
    EXPECT_FALSE(model.solved());
    placeAll(model, arrangement(*square));
    EXPECT_TRUE(model.solved()) << order;
  }
}

TEST(BoardModel, FullBoardOfGivensIsSolvedFromTheStart) {
  // No drop is needed for the win: with nothing blank there are no free tiles and the givens alone
  // fill the lines.
  EXPECT_TRUE(BoardModel(3, kLoShu, kLoShu).solved());
  EXPECT_FALSE(BoardModel(3, kFourToFill, kLoShu).solved());
}

// --- clearing

TEST(BoardModel, ClearSendsEveryPlacedTileBackAndKeepsTheGivens) {
  BoardModel model = fourToFill();
  // The result tells whether anything was taken off the board, so clearing an untouched one gives
  // false, as does the second clear below.
  EXPECT_FALSE(model.clear());
  placeAll(model, {{8, 8}, {7, 1}, {4, 6}});
  EXPECT_TRUE(model.clear());
  EXPECT_EQ(model.cellNumbers(), kFourToFill);
  EXPECT_EQ(panelNumbers(model), (Numbers{4, 5, 7, 8}));
  // The sums must follow the tiles: the 7 in cell 1 had made this row 15, and with it gone 2 and 6
  // are left.
  EXPECT_EQ(model.lineSum(model.rowLine(0)), 8);
  for (int t = 0; t < model.tileCount(); ++t) EXPECT_EQ(model.cellOf(t), BoardModel::kNone);
  EXPECT_FALSE(model.clear());
}

// --- undo and redo

// Everything a step may change: every placement both ways, the panel's order and the sums.
struct Snapshot {
  Numbers cells;
  Numbers panel;
  // The cell by tile id is needed next to the numbers, since two tiles with the same number could
  // trade places without changing `cells`.
  Numbers tileCells;
  std::vector<BoardModel::Sum> sums;
  bool operator==(const Snapshot&) const = default;
};

// The cells and panel are printed, but not tileCells or sums, so two snapshots that differ just in
// those print alike.
void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << "cells " << ::testing::PrintToString(s.cells) << " panel " << ::testing::PrintToString(s.panel);
}

Snapshot snapshot(const BoardModel& model) {
  Snapshot s{model.cellNumbers(), model.panel(), {}, {}};
  for (int t = 0; t < model.tileCount(); ++t) s.tileCells.push_back(model.cellOf(t));
  for (int line = 0; line < model.lineCount(); ++line) s.sums.push_back(model.lineSum(line));
  return s;
}

// A move of a script: tile id `tile` released on `where` (see targetOf), or a clear.
constexpr int kClear = -300;
// `tile` is ignored for a clear, and the scripts write 0 there.
struct Move {
  int tile;
  int where;
};

// Makes the move; true when it changed the board.
bool make(BoardModel& model, Move move) {
  // This has to come before targetOf, which would take kClear for a cell number.
  if (move.where == kClear) return model.clear();
  return model.drop(move.tile, targetOf(move.where)) != DropOutcome::SprangBack;
}

// Free tiles 5, 3, 5, 1, 3 (ids 0 to 4) on cells 0 to 4, givens 2, 4, 6 and 9 after them.
BoardModel twinNumbers() { return BoardModel(3, Numbers{0, 0, 0, 0, 0, 2, 4, 6, 9}, Numbers{5, 3, 5, 1, 3, 2, 4, 6, 9}); }

struct HistoryCase {
  const char* name;
  // A function rather than a finished board, so the test builds a fresh one for its run.
  BoardModel (*board)();
  std::vector<Move> moves;
  // Stated by hand as a check on what counts as a step. SpringBacksAreNoSteps has eight moves but
  // two steps: the first drop and the first clear. A clear is one step however many tiles it
  // moves, so ClearOfMany has four drops and a clear, 5.
  int steps;  // the moves that change the board
};

void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.name; }

// On fourToFill tiles 0 to 3 carry 7, 5, 4 and 8.
const HistoryCase kHistories[] = {
    {"Placed", fourToFill, {{0, 1}, {3, 8}}, 2},
    {"Displaced", fourToFill, {{0, 1}, {1, 1}, {2, 1}}, 3},
    {"Swapped", fourToFill, {{0, 1}, {1, 4}, {0, 4}, {1, 4}}, 4},
    {"Moved", fourToFill, {{0, 1}, {0, 4}, {0, 8}}, 3},
    {"ReturnedToPanel", fourToFill, {{0, 1}, {1, 4}, {0, kPanel}, {1, kPanel}}, 4},
    {"ClearOfMany", fourToFill, {{0, 1}, {1, 4}, {2, 6}, {3, 8}, {0, kClear}}, 5},
    {"ClearOfOne", fourToFill, {{2, 6}, {0, kClear}, {2, 8}}, 3},
    {"SpringBacksAreNoSteps", fourToFill,
     {{0, 1}, {0, 0}, {0, 1}, {1, kPanel}, {1, kNowhere}, {0, kClear}, {0, kClear}, {4, 4}}, 2},
    // Tiles of one number come back to the panel in tile-id order.
    {"PanelTiesByTileId", twinNumbers, {{0, 0}, {2, 1}, {1, 2}, {4, 2}, {2, 4}, {0, kPanel}, {0, kClear}}, 7},
};

class ModelHistory : public ::testing::TestWithParam<HistoryCase> {};

// Each step is taken back to exactly the board before it, then made again to the board after it.
TEST_P(ModelHistory, UndoAndRedoWalkEveryStep) {
  const HistoryCase& c = GetParam();
  BoardModel model = c.board();
  std::vector<Snapshot> boards{snapshot(model)};  // boards[i]: after i steps
  for (Move move : c.moves) {
    // The list grows just when the model reports a change. After a refused move the checks below
    // compare with the previous board, so a refusal that altered something fails here.
    if (make(model, move)) boards.push_back(snapshot(model));
    ASSERT_EQ(model.moveCount(), static_cast<int>(boards.size()) - 1);
    ASSERT_EQ(snapshot(model), boards.back());
  }
  ASSERT_EQ(model.moveCount(), c.steps);
  EXPECT_FALSE(model.canRedo());

  for (int applied = c.steps - 1; applied >= 0; --applied) {
    ASSERT_TRUE(model.undo()) << applied;
    EXPECT_EQ(model.moveCount(), applied);
    EXPECT_EQ(snapshot(model), boards[static_cast<std::size_t>(applied)]) << "undone to " << applied;
    EXPECT_TRUE(model.canRedo());
  }
  EXPECT_FALSE(model.canUndo());
  // At the start of the history undo must refuse and leave the board as it was built; the redo
  // loop ends with the same check at the other end.
  EXPECT_FALSE(model.undo());
  EXPECT_EQ(snapshot(model), boards.front());

  for (int applied = 1; applied <= c.steps; ++applied) {
    ASSERT_TRUE(model.redo()) << applied;
    EXPECT_EQ(model.moveCount(), applied);
    EXPECT_EQ(snapshot(model), boards[static_cast<std::size_t>(applied)]) << "redone to " << applied;
    EXPECT_TRUE(model.canUndo());
  }
  EXPECT_FALSE(model.canRedo());
  EXPECT_FALSE(model.redo());
  EXPECT_EQ(snapshot(model), boards.back());
}

INSTANTIATE_TEST_SUITE_P(Steps, ModelHistory, ::testing::ValuesIn(kHistories),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardModel, UndoAndRedoWithNothingToDoChangeNothing) {
  BoardModel model = fourToFill();
  const Snapshot built = snapshot(model);
  EXPECT_FALSE(model.canUndo());
  EXPECT_FALSE(model.canRedo());
  EXPECT_FALSE(model.undo());
  EXPECT_FALSE(model.redo());
  EXPECT_EQ(model.moveCount(), 0);
  EXPECT_EQ(snapshot(model), built);
}

TEST(BoardModel, NewStepAfterAnUndoDropsTheRedoableSteps) {
  BoardModel model = fourToFill();
  placeAll(model, {{7, 1}, {5, 4}, {4, 6}});
  ASSERT_TRUE(model.undo());
  ASSERT_TRUE(model.undo());
  // The two undos left the 7 as the one applied step. Placing tile 3, which carries 8, makes two
  // and discards the undone steps of 5 and 4.
  ASSERT_EQ(model.drop(3, DropTarget::cell(8)), DropOutcome::Placed);
  EXPECT_FALSE(model.canRedo());
  EXPECT_FALSE(model.redo());
  EXPECT_EQ(model.moveCount(), 2);
  EXPECT_EQ(model.cellNumbers(), with({{7, 1}, {8, 8}}));
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.cellNumbers(), with({{7, 1}}));
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(model.cellNumbers(), kFourToFill);
  EXPECT_FALSE(model.undo());
}

// A drop that springs back and a clear of an empty board are no steps, so the redo survives them.
TEST(BoardModel, MovesThatChangeNothingKeepTheRedoableSteps) {
  BoardModel model = fourToFill();
  placeAll(model, {{7, 1}});
  ASSERT_TRUE(model.undo());
  // Tile 0 is the 7 just taken back, and cell 0 holds the given 2, so the drop is refused.
  EXPECT_EQ(model.drop(0, DropTarget::cell(0)), DropOutcome::SprangBack);
  EXPECT_FALSE(model.clear());
  EXPECT_TRUE(model.canRedo());
  ASSERT_TRUE(model.redo());
  EXPECT_EQ(model.cellNumbers(), with({{7, 1}}));
}

TEST(BoardModel, ClearHistoryForgetsBothWaysAndKeepsTheBoard) {
  BoardModel model = fourToFill();
  placeAll(model, {{7, 1}, {5, 4}, {8, 8}});
  // One step is undone first so that there is something to undo and something to redo when the
  // history is cleared.
  ASSERT_TRUE(model.undo());
  const Snapshot before = snapshot(model);
  model.clearHistory();
  EXPECT_EQ(snapshot(model), before);
  EXPECT_EQ(model.moveCount(), 0);
  EXPECT_FALSE(model.undo());
  EXPECT_FALSE(model.redo());
  // The next step is the first one again.
  placeAll(model, {{4, 6}});
  EXPECT_EQ(model.moveCount(), 1);
  // Undoing the one new step stops at the board that stood when the history was cleared, not at
  // the bare puzzle.
  ASSERT_TRUE(model.undo());
  EXPECT_EQ(snapshot(model), before);
  EXPECT_FALSE(model.canUndo());
}

// Random drops, clears, undos and redos on an order-5 board against a list of the boards each
// step left.
TEST(BoardModel, HistoryMatchesTheBoardsOverManyMoves) {
  const Numbers siamese{17, 24, 1, 8, 15, 23, 5, 7, 14, 16, 4, 6, 13, 20, 22, 10, 12, 19, 21, 3, 11, 18, 25, 2, 9};
  Numbers puzzle = siamese;
  for (int k : {0, 1, 4, 6, 9, 12, 15, 18, 21, 24}) puzzle[static_cast<size_t>(k)] = 0;
  BoardModel model(5, puzzle, siamese);
  std::vector<Snapshot> boards{snapshot(model)};
  // The index in `boards` of the board now shown, which equals the number of applied steps;
  // entries after it are the ones a redo can reach.
  std::size_t applied = 0;
  std::mt19937 random(11);
  std::uniform_int_distribution<int> tile(0, model.tileCount() - 1), where(-5, 25);
  for (int step = 0; step < 3000; ++step) {
    // -5 and -4 undo, -3 redoes, -2 is the panel, -1 clears, 25 is nowhere and 0 to 24 are cells.
    // Undo gets two values to redo's one, so steps left to redo build up and new moves often cut
    // them off.
    const int w = where(random);
    if (w == -5 || w == -4) {
      const bool undoable = applied > 0;
      ASSERT_EQ(model.undo(), undoable) << "step " << step;
      if (undoable) --applied;
    } else if (w == -3) {
      const bool redoable = applied + 1 < boards.size();
      ASSERT_EQ(model.redo(), redoable) << "step " << step;
      if (redoable) ++applied;
    } else if (make(model, {tile(random), w == -2 ? kPanel : w == -1 ? kClear : w == 25 ? kNowhere : w})) {
      // Cutting the list first drops the boards of the undone steps, as the model must drop its
      // own. With four boards and `applied` at 1, it shrinks to two entries and the new board
      // lands at index 2, the new value of `applied`.
      boards.resize(++applied);
      boards.push_back(snapshot(model));
    }
    ASSERT_EQ(snapshot(model), boards[applied]) << "step " << step;
    ASSERT_EQ(model.moveCount(), static_cast<int>(applied)) << "step " << step;
  }
}

// --- restoring a saved board

struct RestoreCase {
  const char* name;
  Numbers current;
  bool valid;
};

void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.name; }

// On fourToFill: givens 2, 6, 9, 1, 3 and free tiles 7, 5, 4, 8 for cells 1, 4, 6 and 8.
const RestoreCase kSavedBoards[] = {
    {"ThePuzzleItself", kFourToFill, true},
    {"AFullSolution", kLoShu, true},
    {"APartialBoard", with({{7, 1}, {8, 8}}), true},
    {"TilesOffTheirSolutionCells", with({{8, 1}, {7, 4}, {5, 6}, {4, 8}}), true},
    {"NoNumbers", {}, false},
    {"OneNumberShort", Numbers(kFourToFill.begin(), kFourToFill.end() - 1), false},
    {"OneNumberOver", {2, 0, 6, 9, 0, 1, 0, 3, 0, 0}, false},
    {"AChangedGivenCell", {2, 0, 6, 9, 0, 1, 0, 4, 0}, false},
    {"AnEmptiedGivenCell", {0, 0, 6, 9, 0, 1, 0, 3, 0}, false},
    {"ANumberNoTileCarries", with({{10, 1}}), false},
    {"AGivenNumberOnABlank", with({{3, 4}}), false},
    {"AFreeNumberUsedTwice", with({{7, 1}, {7, 4}}), false},
    {"ANegativeNumber", with({{-7, 1}}), false},
};

class ModelRestore : public ::testing::TestWithParam<RestoreCase> {};

TEST_P(ModelRestore, PutsBackAValidBoardAndLeavesThePuzzleOtherwise) {
  const RestoreCase& c = GetParam();
  BoardModel model = fourToFill();
  const Snapshot built = snapshot(model);

  EXPECT_EQ(model.restore(c.current), c.valid);
  if (!c.valid) {
    // A refusal must leave no trace, even when the list starts with valid placements, as in
    // AFreeNumberUsedTwice, where the first 7 could have been placed.
    EXPECT_EQ(snapshot(model), built);
    return;
  }
  EXPECT_EQ(model.cellNumbers(), c.current);
  // Among the valid boards in the table, the full Lo Shu is the one that wins;
  // TilesOffTheirSolutionCells is full as well, but its top row 2 8 6 makes 16.
  EXPECT_EQ(model.solved(), c.current == kLoShu);
  EXPECT_FALSE(model.canUndo());
  EXPECT_EQ(model.moveCount(), 0);
  // The restored board is the one its moves would have built, sums and panel included.
  BoardModel played = fourToFill();
  for (int k = 0; k < 9; ++k) {
    const int number = c.current[static_cast<size_t>(k)];
    // Givens are skipped because a drop on them springs back, which placeAll reports as a failure.
    if (!played.isGiven(k) && number != 0) placeAll(played, {{number, k}});
  }
  EXPECT_EQ(snapshot(model), snapshot(played));
}

INSTANTIATE_TEST_SUITE_P(Current, ModelRestore, ::testing::ValuesIn(kSavedBoards),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardModel, RestoreGivesTwinNumbersTheLowestUnusedTileId) {
  BoardModel model = twinNumbers();  // tiles 5, 3, 5, 1, 3
  ASSERT_TRUE(model.restore(Numbers{3, 5, 0, 3, 0, 2, 4, 6, 9}));
  // Cells are filled in order: the 3 on cell 0 takes id 1, the 5 on cell 1 takes id 0, and the
  // second 3, on cell 3, takes id 4. Ids 3 and 2 stay free, with numbers 1 and 5.
  EXPECT_EQ((Numbers{model.tileOn(0), model.tileOn(1), model.tileOn(3)}), (Numbers{1, 0, 4}));
  EXPECT_EQ(model.panel(), (Numbers{3, 2}));
  // Three 3s are asked for and two tiles carry that number, so the list is refused and the earlier
  // restored board stays.
  EXPECT_FALSE(model.restore(Numbers{3, 3, 3, 0, 0, 2, 4, 6, 9}));
  EXPECT_EQ(model.cellNumbers(), (Numbers{3, 5, 0, 3, 0, 2, 4, 6, 9}));
}

// Restoring replaces whatever was placed and forgets the steps that placed it; a refused list
// leaves both.
TEST(BoardModel, RestoreReplacesAPlayedBoardAndIsNoStep) {
  BoardModel model = fourToFill();
  placeAll(model, {{7, 4}, {5, 1}, {8, 6}});
  const Snapshot played = snapshot(model);
  // The list needs two 5s and there is one such tile. The three played moves must survive along
  // with their history, which the count of 3 below confirms.
  EXPECT_FALSE(model.restore(with({{5, 1}, {5, 4}})));
  EXPECT_EQ(snapshot(model), played);
  EXPECT_EQ(model.moveCount(), 3);

  ASSERT_TRUE(model.restore(with({{7, 1}, {4, 6}})));
  EXPECT_EQ(model.cellNumbers(), with({{7, 1}, {4, 6}}));
  EXPECT_EQ(panelNumbers(model), (Numbers{5, 8}));
  // The earlier drops must not be undoable here, as they belong to a board that has been replaced.
  EXPECT_FALSE(model.undo());
  EXPECT_EQ(model.moveCount(), 0);
}

}  // namespace

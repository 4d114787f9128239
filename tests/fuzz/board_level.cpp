// A board from any level text, for each order, as the play screen builds it: a level the check
// lets through builds without a fault, a few drops keep every line sum that of its cells and no
// number on the board twice, and its solution placed whole wins exactly when it is magic.
#include <cstdlib>
#include <set>
#include <vector>

#include "platform/core/text.h"
#include "rules/board_model.h"
#include "game/level_puzzle.h"
#include "fuzz_support.h"
#include "game/level.h"

namespace {

// The cells of line `line` in BoardModel's line order: rows, columns, the two diagonals.
std::vector<int> cellsOf(int n, int line) {
  std::vector<int> cells;
  for (int i = 0; i < n; ++i) {
    if (line < n) cells.push_back(line * n + i);
    else if (line < 2 * n) cells.push_back(i * n + line - n);
    else if (line == 2 * n) cells.push_back(i * n + i);
    else cells.push_back(i * n + n - 1 - i);
  }
  return cells;
}

template <class NumberOn>
BoardModel::Sum sumOf(int n, int line, NumberOn numberOn) {
  BoardModel::Sum sum = 0;
  for (int k : cellsOf(n, line)) sum += numberOn(k);
  return sum;
}

void checkCells(const BoardModel& board) {
  std::set<int> seen;
  for (int k = 0; k < board.cellCount(); ++k) {
    const int number = board.numberOn(k);
    if (number < 0 || number > board.cellCount() || (number != 0 && !seen.insert(number).second)) abort();
  }
  bool allMagic = true;
  for (int line = 0; line < board.lineCount(); ++line) {
    const BoardModel::Sum sum = sumOf(board.order(), line, [&](int k) { return board.numberOn(k); });
    if (board.lineSum(line) != sum) abort();
    allMagic &= sum == board.magicSum();
  }
  if (board.solved() != allMagic) abort();
}

// Pairs of bytes: a tile, then a cell, the panel side (one past the cells) or nowhere.
void dropFrom(BoardModel& board, std::string_view script) {
  for (size_t i = 0; i + 1 < script.size() && i < 32 && board.tileCount() > 0; i += 2) {
    const int tile = static_cast<unsigned char>(script[i]) % board.tileCount();
    const int to = static_cast<unsigned char>(script[i + 1]) % (board.cellCount() + 2);
    board.drop(tile, to < board.cellCount() ? DropTarget::cell(to)
                     : to == board.cellCount() ? DropTarget::panel()
                                               : DropTarget::nowhere());
    checkCells(board);
  }
}

// Tile t belongs on the t-th blank cell.
void placeSolution(BoardModel& board, const Level& level) {
  board.clear();
  int tile = 0;
  for (int k = 0; k < board.cellCount(); ++k) {
    if (!board.isGiven(k) && board.drop(tile++, DropTarget::cell(k)) != DropOutcome::Placed) abort();
  }
  bool magic = true;
  for (int line = 0; line < board.lineCount(); ++line) {
    magic &= sumOf(board.order(), line, [&](int k) { return *platform::text::parseInt(level.mSLTNumbers[static_cast<size_t>(k)]); }) ==
             board.magicSum();
  }
  if (board.solved() != magic) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Split input = fuzz::splitChoice(data, size);
  const int order = 3 + input.choice % 3;
  const std::optional<Level> level = Level::fromFileString(input.text, "ms4/level_1.txt");
  const std::optional<Puzzle> puzzle = level ? puzzleOfLevel(*level, order) : std::nullopt;
  if (!puzzle) return 0;
  BoardModel board(order, puzzle->givens, puzzle->solution);
  checkCells(board);
  dropFrom(board, input.text);
  placeSolution(board, *level);
  return 0;
}

/*
 * Matches a saved board against a puzzle by walking the cells in order and giving each number on a
 * blank to the first unused free tile that carries it. placedNumbers derives the free numbers from
 * the solution and turns the resulting tile cells back into numbers per cell.
 */
#include "rules/kept_board.h"

#include "rules/board_model.h"
#include <string>

namespace {

int unusedTileShowing(int number, std::span<const int> freeNumbers, const std::vector<int>& tileCells) {
  for (size_t t = 0; t < freeNumbers.size(); ++t) {
    // A tile still at -1 has not been used. With free numbers {5, 5}, the first 5 met takes tile
    // 0, the second tile 1, and a third finds none, which rejects the board.
    if (freeNumbers[t] == number && tileCells[t] == -1) return static_cast<int>(t);
  }
  return -1;
}


}  // namespace

std::optional<std::vector<int>> keptTileCells(std::span<const int> puzzle, std::span<const int> freeNumbers,
                                              std::span<const int> current) {
  if (current.size() != puzzle.size()) return std::nullopt;
  std::vector<int> tileCells(freeNumbers.size(), -1);
  for (size_t k = 0; k < puzzle.size(); ++k) {
    const int number = current[k];
    if (puzzle[k] != 0) {
      if (number != puzzle[k]) return std::nullopt;
      continue;
    }
    if (number == 0) continue;
    const int tile = unusedTileShowing(number, freeNumbers, tileCells);
    if (tile == -1) return std::nullopt;
    tileCells[static_cast<size_t>(tile)] = static_cast<int>(k);
  }
  return tileCells;
}

std::optional<std::vector<int>> placedNumbers(std::span<const int> puzzle, std::span<const int> solution,
                                              std::span<const int> current) {
  if (solution.size() != puzzle.size()) return std::nullopt;
  std::vector<int> freeNumbers;
  for (size_t k = 0; k < puzzle.size(); ++k) {
    if (puzzle[k] == 0) freeNumbers.push_back(solution[k]);
  }
  const std::optional<std::vector<int>> tileCells = keptTileCells(puzzle, freeNumbers, current);
  if (!tileCells) return std::nullopt;
  std::vector<int> placed(puzzle.size(), 0);
  for (size_t t = 0; t < freeNumbers.size(); ++t) {
    // Tiles left in the panel have cell -1 and are skipped, so their numbers appear nowhere.
    if (const int k = (*tileCells)[t]; k >= 0) placed[static_cast<size_t>(k)] = freeNumbers[t];
  }
  return placed;
}

std::string boardText(std::span<const int> cells) {
  std::string text;
  for (std::size_t k = 0; k < cells.size(); ++k) {
    if (k) text += ',';
    text += std::to_string(cells[k]);
  }
  return text;
}

std::string boardText(const BoardModel& board) { return boardText(board.cellNumbers()); }

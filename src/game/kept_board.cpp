/*
 * Checks a saved board against its level and works out which free tile lies on which cell.
 * placedNumbersOf parses the level's lists, takes the solution's numbers at the puzzle's blanks as
 * the free tiles, and turns the tile cells from keptTileCells back into numbers per cell. A
 * mismatch at any step gives nothing rather than a partial board.
 */
#include "game/kept_board.h"

#include <string>

#include "platform/core/text.h"

namespace {

std::optional<std::vector<int>> numbersOf(const std::vector<std::string>& entries, size_t cells) {
  if (entries.size() != cells) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& entry : entries) {
    std::optional<int> n = platform::text::parseInt(entry);
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

// tileCells doubles as the record of used tiles, -1 meaning unused, so it must be as long as
// freeNumbers.
int unusedTileShowing(int number, std::span<const int> freeNumbers, const std::vector<int>& tileCells) {
  for (size_t t = 0; t < freeNumbers.size(); ++t) {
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
    // For puzzle 8,0,0 with free numbers 1,6 and current 8,6,0, cell 1 takes tile 1 and the result
    // is -1,1.
    const int tile = unusedTileShowing(number, freeNumbers, tileCells);
    if (tile == -1) return std::nullopt;
    tileCells[static_cast<size_t>(tile)] = static_cast<int>(k);
  }
  return tileCells;
}

std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order) {
  if (order <= 0 || !level.mCurrent) return std::nullopt;
  const size_t cells = static_cast<size_t>(order) * static_cast<size_t>(order);
  // Level::getNumbers stops a list at its first empty item, so a gap among the cells fails the
  // count here.
  const std::optional<std::vector<int>> puzzle = numbersOf(level.mNumbers, cells);
  const std::optional<std::vector<int>> solution = numbersOf(level.mSLTNumbers, cells);
  const std::optional<std::vector<int>> current = numbersOf(platform::text::split(*level.mCurrent, ','), cells);
  if (!puzzle || !solution || !current) return std::nullopt;
  std::vector<int> freeNumbers;
  for (size_t k = 0; k < cells; ++k) {
    if ((*puzzle)[k] == 0) freeNumbers.push_back((*solution)[k]);
  }
  const std::optional<std::vector<int>> tileCells = keptTileCells(*puzzle, freeNumbers, *current);
  if (!tileCells) return std::nullopt;
  std::vector<int> placed(cells, 0);
  for (size_t t = 0; t < freeNumbers.size(); ++t) {
    // Tiles still in the panel have cell -1 and must be skipped before the cast to an index.
    if (const int k = (*tileCells)[t]; k >= 0) placed[static_cast<size_t>(k)] = freeNumbers[t];
  }
  return placed;
}

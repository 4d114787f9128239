#include "game/kept_board.h"

#include <algorithm>
#include <string>

#include "platform/text.h"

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

// The solution numbers of the puzzle's blanks: the free tiles, each placed once at most.
std::vector<int> freeNumbers(const std::vector<int>& puzzle, const std::vector<int>& solution) {
  std::vector<int> free;
  for (size_t k = 0; k < puzzle.size(); ++k) {
    if (puzzle[k] == 0) free.push_back(solution[k]);
  }
  return free;
}

bool takeFree(std::vector<int>& free, int number) {
  auto it = std::find(free.begin(), free.end(), number);
  if (it == free.end()) return false;
  free.erase(it);
  return true;
}

}  // namespace

std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order) {
  if (order <= 0 || !level.mCurrent) return std::nullopt;
  const size_t cells = static_cast<size_t>(order) * static_cast<size_t>(order);
  const std::optional<std::vector<int>> puzzle = numbersOf(level.mNumbers, cells);
  const std::optional<std::vector<int>> solution = numbersOf(level.mSLTNumbers, cells);
  const std::optional<std::vector<int>> current = numbersOf(platform::text::split(*level.mCurrent, ','), cells);
  if (!puzzle || !solution || !current) return std::nullopt;
  std::vector<int> free = freeNumbers(*puzzle, *solution);
  std::vector<int> placed(cells, 0);
  for (size_t k = 0; k < cells; ++k) {
    const int number = (*current)[k];
    if ((*puzzle)[k] != 0) {
      if (number != (*puzzle)[k]) return std::nullopt;
    } else if (number != 0) {
      if (!takeFree(free, number)) return std::nullopt;
      placed[k] = number;
    }
  }
  return placed;
}

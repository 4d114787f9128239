/*
 * Turns a level's entry lists and saved board text into integers and hands them to the rules code.
 * Building a puzzle checks both lists first, so that a fault can name the offending entry, while
 * reading the saved board gives just nothing on failure. The lists must already be filled by
 * getNumbers, since an unfilled one counts as zero entries.
 */
#include "game/level_puzzle.h"

#include "platform/core/text.h"
#include "rules/kept_board.h"

namespace {

// Reports the first fault only, the count before the contents: for order 3, a list of eight gives
// "8 puzzle entries instead of 9". Entries are numbered from 0.
std::optional<std::string> listFault(const std::vector<std::string>& entries, const char* what, size_t cells) {
  if (entries.size() != cells) {
    return std::to_string(entries.size()) + " " + what + " entries instead of " + std::to_string(cells);
  }
  for (size_t k = 0; k < entries.size(); ++k) {
    if (!platform::text::parseInt(entries[k])) {
      return std::string(what) + " entry " + std::to_string(k) + " \"" + platform::text::clipped(entries[k]) +
             "\" is not a number";
    }
  }
  return std::nullopt;
}

std::optional<std::vector<int>> numbersOf(const std::vector<std::string>& entries) {
  std::vector<int> numbers;
  numbers.reserve(entries.size());
  for (const std::string& entry : entries) {
    std::optional<int> number = platform::text::parseInt(entry);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// An order of zero or below gives 0, which placedNumbersOf tests for; a negative one would
// otherwise square to a plausible count.
size_t cellsOf(int order) { return order > 0 ? static_cast<size_t>(order) * static_cast<size_t>(order) : 0; }

}  // namespace

std::optional<Puzzle> puzzleOfLevel(const Level& level, int order, std::string* why) {
  const size_t cells = cellsOf(order);
  std::optional<std::string> fault = listFault(level.mNumbers, "puzzle", cells);
  if (!fault) fault = listFault(level.mSLTNumbers, "solution", cells);
  if (fault) {
    if (why) *why = *fault;
    return std::nullopt;
  }
  // Both dereferences rely on listFault having run the same parseInt over every entry of the two
  // lists.
  return Puzzle::of(order, *numbersOf(level.mNumbers), *numbersOf(level.mSLTNumbers), why);
}

std::optional<std::string> unplayableReason(const Level& level, int order) {
  std::string why;
  if (puzzleOfLevel(level, order, &why)) return std::nullopt;
  return why;
}

std::optional<std::vector<int>> savedBoardOf(const Level& level) {
  if (!level.mCurrent || level.mCurrent->empty()) return std::nullopt;
  return numbersOf(platform::text::split(*level.mCurrent, ','));
}

std::optional<std::vector<int>> placedNumbersOf(const Level& level, int order) {
  const size_t cells = cellsOf(order);
  const std::optional<std::vector<int>> puzzle = numbersOf(level.mNumbers);
  const std::optional<std::vector<int>> solution = numbersOf(level.mSLTNumbers);
  const std::optional<std::vector<int>> current = savedBoardOf(level);
  // The saved board's length is not compared here; it goes to placedNumbers as it is.
  if (cells == 0 || !puzzle || !solution || !current || puzzle->size() != cells || solution->size() != cells) {
    return std::nullopt;
  }
  return placedNumbers(*puzzle, *solution, *current);
}

/*
 * Tests whether a level's text lists make a playable board, and converts boards between text and
 * numbers. The checks in unplayableReason() build on each other: entry counts, then integers, then
 * a complete solution, then givens that agree with it. boardOf() repeats none of them, so it
 * relies on that answer having been empty. savedBoardOf() and boardText() share the
 * comma-separated form of a kept board.
 */
#include "board/level_check.h"

#include <vector>

#include "platform/core/text.h"

namespace {

std::optional<std::string> listFault(const std::vector<std::string>& entries, const char* what, size_t cells) {
  // The count comes first because the later checks index both lists by the same cell number.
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

std::vector<int> numbersOf(const std::vector<std::string>& entries) {
  std::vector<int> numbers;
  numbers.reserve(entries.size());
  // The 0 stands in for text that does not parse; after listFault() has passed both lists, it is
  // not needed.
  for (const std::string& entry : entries) numbers.push_back(platform::text::parseInt(entry).value_or(0));
  return numbers;
}

// Every number from 1 to the cell count, each once.
std::optional<std::string> solutionFault(const std::vector<int>& solution) {
  const int cells = static_cast<int>(solution.size());
  // Indexed by the number itself, so slot 0 stays unused; -1 marks a number not met yet. With a
  // solution starting 1, 2, 2, the third entry finds index 1 stored and reports entries 1 and 2 as
  // both 2.
  std::vector<int> entryOf(solution.size() + 1, -1);
  for (int k = 0; k < cells; ++k) {
    const int number = solution[static_cast<size_t>(k)];
    // This must precede the lookup below, which would otherwise index outside entryOf.
    if (number < 1 || number > cells) {
      return "solution entry " + std::to_string(k) + " is " + std::to_string(number) + ", not one of 1 to " +
             std::to_string(cells);
    }
    int& first = entryOf[static_cast<size_t>(number)];
    if (first >= 0) {
      return "solution entries " + std::to_string(first) + " and " + std::to_string(k) + " are both " +
             std::to_string(number);
    }
    first = k;
  }
  // As many entries as numbers, all in range and none repeated, leaves no number missing.
  return std::nullopt;
}

// A given number is the solution's own at its cell, so the givens and the free tiles together
// are the solution's numbers: no number twice, none missing.
std::optional<std::string> givenFault(const std::vector<int>& puzzle, const std::vector<int>& solution) {
  for (size_t k = 0; k < puzzle.size(); ++k) {
    if (puzzle[k] != 0 && puzzle[k] != solution[k]) {
      return "puzzle entry " + std::to_string(k) + " is " + std::to_string(puzzle[k]) + ", not the solution's " +
             std::to_string(solution[k]) + " (nor 0 for a blank)";
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> unplayableReason(const Level& level, int order) {
  const size_t cells = static_cast<size_t>(order) * static_cast<size_t>(order);
  if (auto fault = listFault(level.mNumbers, "puzzle", cells)) return fault;
  if (auto fault = listFault(level.mSLTNumbers, "solution", cells)) return fault;
  const std::vector<int> solution = numbersOf(level.mSLTNumbers);
  if (auto fault = solutionFault(solution)) return fault;
  return givenFault(numbersOf(level.mNumbers), solution);
}

BoardModel boardOf(const Level& level, int order) {
  return BoardModel(order, numbersOf(level.mNumbers), numbersOf(level.mSLTNumbers));
}

std::optional<std::vector<int>> savedBoardOf(const Level& level) {
  if (!level.mCurrent || level.mCurrent->empty()) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& entry : platform::text::split(*level.mCurrent, ',')) {
    std::optional<int> n = platform::text::parseInt(entry);
    // One unreadable entry drops the whole board rather than shifting the later numbers to other
    // cells.
    if (!n) return std::nullopt;
    numbers.push_back(*n);
  }
  return numbers;
}

std::string boardText(const BoardModel& board) {
  std::string text;
  for (int k = 0; k < board.cellCount(); ++k) {
    if (k) text += ',';
    text += std::to_string(board.numberOn(k));
  }
  return text;
}

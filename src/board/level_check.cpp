#include "board/level_check.h"

#include <vector>

#include "platform/text.h"

namespace {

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

std::vector<int> numbersOf(const std::vector<std::string>& entries) {
  std::vector<int> numbers;
  numbers.reserve(entries.size());
  for (const std::string& entry : entries) numbers.push_back(platform::text::parseInt(entry).value_or(0));
  return numbers;
}

}  // namespace

std::optional<std::string> unplayableReason(const Level& level, int order) {
  const size_t cells = static_cast<size_t>(order) * static_cast<size_t>(order);
  if (auto fault = listFault(level.mNumbers, "puzzle", cells)) return fault;
  return listFault(level.mSLTNumbers, "solution", cells);
}

BoardModel boardOf(const Level& level, int order) {
  return BoardModel(order, numbersOf(level.mNumbers), numbersOf(level.mSLTNumbers));
}

std::optional<std::vector<int>> savedBoardOf(const Level& level) {
  if (!level.mCurrent || level.mCurrent->empty()) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& entry : platform::text::split(*level.mCurrent, ',')) {
    std::optional<int> n = platform::text::parseInt(entry);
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

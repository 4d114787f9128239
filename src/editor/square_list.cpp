/*
 * Sorts the records of a list text by the first test each one fails. readSquareList strips the
 * white space, cuts the text at ";" and hands each record to kindOf, whose answer picks the list
 * or the counter that grows. kindOf checks the number of entries, then their digits, and leaves
 * the numbers to isMagicSquare.
 */
#include "editor/square_list.h"

#include <optional>

#include "platform/core/text.h"

namespace editor {
namespace {

enum class Kind { Square, NotMagic, NotNumber, OtherSize };

Kind kindOf(const std::string& record, int order) {
  const std::vector<std::string> entries = platform::text::split(record, ',');
  if (static_cast<int>(entries.size()) != order * order) return Kind::OtherSize;
  std::vector<int> cells;
  for (const std::string& entry : entries) {
    const std::optional<int> n = platform::text::parseDigits(entry);
    if (!n) return Kind::NotNumber;
    cells.push_back(*n);
  }
  return isMagicSquare(cells, order) ? Kind::Square : Kind::NotMagic;
}

// Each of 1 to order^2 once.
bool isPermutation(const std::vector<int>& cells) {
  std::vector<bool> seen(cells.size() + 1, false);
  for (int n : cells) {
    // The range test comes first, so n is a valid index into seen. For order 3 seen has ten slots,
    // slot 0 unused: a 0, a 10 or a second 5 fails.
    if (n < 1 || static_cast<size_t>(n) >= seen.size() || seen[static_cast<size_t>(n)]) return false;
    seen[static_cast<size_t>(n)] = true;
  }
  return true;
}

// The sum of `order` cells from `first`, `step` apart.
long lineSum(const std::vector<int>& cells, int order, int first, int step) {
  long sum = 0;
  for (int k = 0; k < order; ++k) sum += cells[static_cast<size_t>(first + k * step)];
  return sum;
}

}  // namespace

bool isMagicSquare(const std::vector<int>& cells, int order) {
  if (order < 1 || cells.size() != static_cast<size_t>(order * order) || !isPermutation(cells)) return false;
  // For order 3 this is 3 * 10 / 2 = 15, for order 4 it is 4 * 17 / 2 = 34.
  const long magic = static_cast<long>(order) * (order * order + 1) / 2;
  for (int i = 0; i < order; ++i) {
    if (lineSum(cells, order, i * order, 1) != magic || lineSum(cells, order, i, order) != magic) return false;
  }
  // For order 3 the diagonals are cells 0, 4, 8 (step 4) and 2, 4, 6 (step 2).
  return lineSum(cells, order, 0, order + 1) == magic && lineSum(cells, order, order - 1, order - 1) == magic;
}

SquareList readSquareList(std::string_view text, int order, size_t keep) {
  SquareList list;
  for (const std::string& record : platform::text::split(platform::text::removeWhitespace(text), ';')) {
    // Two ";" in a row leave an empty record, which no counter takes.
    if (record.empty()) continue;
    switch (kindOf(record, order)) {
      case Kind::Square:
        if (list.squares.size() < keep) list.squares.push_back(record);
        else ++list.leftOut;
        break;
      case Kind::NotMagic: ++list.notMagic; break;
      case Kind::NotNumber: ++list.notNumber; break;
      case Kind::OtherSize: ++list.otherSize; break;
    }
  }
  return list;
}

}  // namespace editor

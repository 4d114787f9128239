// A square list file as the level editor reads it: records of numbers joined by "," and closed by
// ";", white space anywhere. A record is kept only when it is a normal magic square of the order;
// every other record is counted by what is wrong with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace editor {

struct SquareList {
  std::vector<std::string> squares;  // the magic squares kept, each as its record without ";"
  int leftOut = 0;     // magic squares past the number kept
  int notMagic = 0;    // order x order numbers that are not a magic square of 1 to order x order
  int notNumber = 0;   // order x order entries, one of them not plain decimal digits
  int otherSize = 0;   // records of another number of entries
};

// The records of `text` for a board of `order`, keeping at most `keep` squares.
SquareList readSquareList(std::string_view text, int order, size_t keep);

// Every row, column and both diagonals reach order(order^2 + 1)/2 and each of 1 to order^2 is
// there once; `cells` row by row.
bool isMagicSquare(const std::vector<int>& cells, int order);

}  // namespace editor

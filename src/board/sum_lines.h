// The lines of a board and what their sum indicators show: which cells each ring slot sums, the
// magic sum of an order, and the mark and text of a line sum.
#pragma once

#include <array>
#include <string>

// Up to n = 5 cells of one row, column or diagonal, by cell index.
struct LineCells {
  std::array<int, 5> cells{};
  int count = 0;
};

enum class SumMark { Smaller, Equal, Larger };

// n x (n x n + 1) / 2: 15, 34 and 65 for orders 3, 4 and 5.
int magicSum(int order);

// The line shown at ring slot (i, j) of an order-n board: diagonals in the corners, columns
// above and below, rows to the left and right. An inner slot (no indicator) gives no cells.
LineCells lineOfRingSlot(int i, int j, int order);

SumMark markOf(int sum, int magic);

// The sprite of a mark in the sheet "main".
const char* markSpriteName(SumMark mark);

// The sum, or in eye mode its difference to the magic sum.
std::string indicatorText(int sum, int magic, bool eyeMode);

// The eight rotations and reflections of a square board, to tell essentially different squares.
#pragma once

#include <array>
#include <vector>

namespace generator {

// Cells in board order: cell k is row k / n, column k % n.
using Square = std::vector<int>;

// The square under all eight symmetries; the first is the square itself.
std::array<Square, 8> orientations(const Square& cells, int n);

// The smallest orientation: equal for two squares exactly when one maps onto the other.
Square canonicalForm(const Square& cells, int n);

}  // namespace generator

// Measures how hard a puzzle is: the number of ways to place its free tiles on its blank cells
// so that every line reaches the magic sum (each of them wins the level), and how much search it
// takes to find the first.
#pragma once

#include <cstdint>
#include <vector>

namespace generator {

struct PuzzleDifficulty {
  std::int64_t arrangements = 0;  // winning placements of the free tiles
  std::int64_t stepsToFirst = 0;  // tiles tried until the first win was complete
  std::int64_t steps = 0;         // tiles tried to count every win
};

// `puzzle` holds n * n cells in board order, 0 for a blank cell; the free tiles are the numbers
// of 1..n*n that no given cell holds.
PuzzleDifficulty measureDifficulty(const std::vector<int>& puzzle, int n);

}  // namespace generator

// A puzzle as a value: its order, the numbers given on the board, the solution, and an identity
// that depends on those numbers alone, so a puzzle keeps its identity wherever it comes from (a
// level file, a generated board, a test's own) and whatever number a catalogue gives it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

struct Puzzle {
  int order = 0;
  std::vector<int> givens;    // n x n in cell order, 0 for a cell the player fills
  std::vector<int> solution;  // n x n in cell order, each of 1 to n x n once
  std::string identity;       // see puzzleIdentity

  // A puzzle of these numbers with its identity, or why they make none (puzzleFault).
  static std::optional<Puzzle> of(int order, std::vector<int> givens, std::vector<int> solution,
                                  std::string* why = nullptr);
};

// Why these numbers are no puzzle, nothing when they are one: an order of 3 to 5, n x n numbers
// in each list, the solution holding each of 1 to n x n once, every given number the solution's
// own at its cell (or 0 for a blank), and at least one blank (a board with nothing to place is
// no game).
std::optional<std::string> puzzleFault(int order, std::span<const int> givens, std::span<const int> solution);

// Sixteen lower-case hexadecimal digits: a 64-bit FNV-1a hash of the order, the givens and the
// solution. Stable across runs, builds and machines.
std::string puzzleIdentity(int order, std::span<const int> givens, std::span<const int> solution);

// Plans the shipped level packs: which squares become levels and which cells each puzzle
// blanks, so that difficulty rises through the levels of an order.
#pragma once

#include <string>
#include <vector>

#include "generator/puzzle_solver.h"
#include "generator/seeded_random_source.h"
#include "generator/square_symmetry.h"

namespace generator {

struct PackLevel {
  Square solution;
  Square puzzle;  // the solution with blank cells set to 0
  PuzzleDifficulty difficulty;
};

struct LevelPack {
  std::string name;  // "ms3", "ms4", "ms5"
  int order = 0;
  std::vector<PackLevel> levels;
};

// Blank counts for the first and the last level of a pack; the levels between rise evenly.
struct BlankCurve {
  int first = 0;
  int last = 0;
};

// The squares of a square list, in list order.
std::vector<Square> parseSquares(const std::string& list);

// `count` squares of order 4, no two of them rotations or reflections of each other.
std::vector<Square> pickSquares4(int count, SeededRandomSource& random);

// `count` random squares of order 5, no two of them rotations or reflections of each other.
std::vector<Square> pickSquares5(int count, SeededRandomSource& random);

// Blanks every square along `curve`. Each level tries a few random blank sets of its size and
// keeps the easiest one that is not easier than the level before (else the hardest).
std::vector<PackLevel> blankAlongCurve(const std::vector<Square>& squares, int order,
                                       BlankCurve curve, SeededRandomSource& random);

// The three shipped packs, all drawn from `seed`.
std::vector<LevelPack> buildShippedPacks(std::uint64_t seed);

}  // namespace generator

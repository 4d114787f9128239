// New boards of a chosen difficulty: a magic square drawn from a seed, and blanks chosen one by
// one until the solver grades the board as asked. Everything is drawn from the generator's own
// seeded source (no library distribution, no library shuffle), so a seed names one board on every
// build and machine.
#pragma once

#include <cstdint>
#include <optional>

#include "generator/seeded_random_source.h"
#include "generator/square_symmetry.h"
#include "rules/puzzle.h"

namespace generator {

// Whether some board of `order` (3 to 5) grades `grade` (1 to 5). Order 3 reaches 1, 2 and 4
// only: no board of its needs a forced pair, and nine empty cells are too few a path for 5.
// Orders 4 and 5 reach every grade.
bool gradeReachable(int order, int grade);

// The hardest reachable grade of `order` not above `grade`.
int reachableGradeAtMost(int order, int grade);

// A magic square of `order` drawn from `random`: one of the 8 of order 3, one of the 7040 of
// order 4, a fresh order-5 search.
Square drawSquare(int order, SeededRandomSource& random);

// A board of `order` that gradeBoard grades `grade`, drawn from `random`: the cells are blanked
// in a drawn order, a blank that would make the board harder than `grade` is given back, and the
// board is the last one on the way that grades `grade` (so it has as many blanks as that grade
// allows it), but for grade 5 the first (no harder grade stops the blanking, so the last would be
// a board without a given number). Nothing when the grade is not reachable.
std::optional<Puzzle> gradedBoard(int order, int grade, SeededRandomSource& random);

// The same from a seed: a new board.
std::optional<Puzzle> newBoard(int order, int grade, std::uint64_t seed);

}  // namespace generator

// A solver that works the way a player does: one step at a time on a board and its free
// numbers, each step named by the rule that decided it, the easiest rule first. It also counts a
// board's completions (the win is decided by the sums, so a board can have several), says which
// lines can no longer be completed, and grades a board by what its easiest solving path needs.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rules/board_model.h"

// The rules, easiest first; a grade follows the hardest one a board needs.
enum class SolveRule : std::uint8_t {
  LastInLine,  // a line with one empty cell: its number is the magic sum minus the line's sum
  OnlyCell,    // a free number that fits only one empty cell, given every line through it
  OnlyNumber,  // an empty cell that only one free number fits, given every line through it
  ForcedPair,  // a line with two empty cells takes the one pair of free numbers that reaches the
               // sum, and a line crossing one of the two cells decides which goes where: with
               // the other order it could no longer reach its sum from the numbers left
  Search,      // no rule decides: on the cell with the fewest numbers that fit, trying this
               // number leads to a full board (the others fail; of a board with several
               // completions, the number one of them has there)
};

// A board as the solver sees it: n x n numbers in cell order, 0 for an empty cell. The free
// numbers are those of 1 to n x n that no cell holds. A board is well formed when its order is 1
// to 5 (so the numbers fit the bits of a 32-bit mask), it has n x n cells and every cell holds 0
// or one of 1 to n x n that no other cell holds; one that is not has no step, no completion and
// no grade, and no line of it is called unreachable.
struct SolverBoard {
  int order = 0;
  std::vector<int> cells;

  static SolverBoard of(const BoardModel& board);
};

// One step: `number` goes on `cell`, decided by `rule`. `line` is the line the step is read from
// (LastInLine and ForcedPair: the line with the empty cells; OnlyCell and OnlyNumber: the line
// through the cell that rules out the most, -1 when none does), `crossLine` the line that
// decides the order of a forced pair (-1 otherwise), and `lineNeeds` what `line` still needs to
// reach the magic sum (0 when there is no line). Lines are numbered as BoardModel numbers them.
struct SolveStep {
  SolveRule rule = SolveRule::LastInLine;
  int cell = -1;
  int number = 0;
  int line = -1;
  int crossLine = -1;
  BoardModel::Sum lineNeeds = 0;
};

enum class Completions : std::uint8_t { None, One, Many };

// The next step on a board that can still be completed, the easiest rule first; nothing when
// the board is full or can no longer be completed. A step of any rule but Search holds in every
// completion of the board; a Search step in at least one. So following the steps from a board
// that can be completed always ends on a solved board.
std::optional<SolveStep> nextStep(const SolverBoard& board);

// How many ways the free numbers complete the board so that every line reaches the magic sum,
// stopping at two.
Completions countCompletions(const SolverBoard& board);

// True when some placement of the free numbers completes every line.
bool canComplete(const SolverBoard& board);

// The lines that no placement of the free numbers can bring to the magic sum, given the numbers
// on the board (each line on its own: a line's empty cells cannot reach its sum from the free
// numbers, or a full line is off its sum). Empty when every line on its own can still be
// completed, which does not mean the board can (see canComplete).
std::vector<int> unreachableLines(const SolverBoard& board);

// A difficulty from 1 (easiest) to 5, from the hardest rule the easiest solving path needs (the
// path nextStep follows) and the number of its steps (one a number, so the empty cells):
//
//   hardest rule             level    level when the path has more steps than
//   LastInLine               1        2 past 6 steps
//   OnlyCell, OnlyNumber     2        3 past 9 steps
//   ForcedPair               3        4 past 12 steps
//   Search                   4        5 past 14 steps
//
// A rule one place harder weighs as much as a longer path; the step thresholds split the shipped
// levels of orders 4 and 5 roughly where their empty cells grow from few to many. A board with
// several completions needs Search at least once (no rule decides between them), so it grades 4
// or 5.
struct Grade {
  int level = 1;
  SolveRule hardest = SolveRule::LastInLine;
  int steps = 0;
};

// The grade of a board that can be completed; nothing for one that cannot.
std::optional<Grade> gradeBoard(const SolverBoard& board);

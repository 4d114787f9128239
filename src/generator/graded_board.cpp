/*
 * Makes a board by drawing a magic square, emptying its cells in a drawn order and having the
 * solver grade it after each blank. A square whose pass never meets the grade is dropped for
 * another, up to a fixed number of tries. All the draws come in sequence from one seeded source,
 * so adding, removing or reordering a draw changes the boards that seeds give.
 */
#include "generator/graded_board.h"

#include <vector>

#include "generator/level_pack_builder.h"
#include "generator/magic_square_generator.h"
#include "rules/solver.h"

namespace generator {
namespace {

// A square drawn that cannot reach the grade (an unlucky blank order) is followed by another.
constexpr int kSquaresTried = 64;

// Each list is made on its order's first board of the run.
const std::vector<Square>& squaresOf(int order) {
  // Every order but 3 gets the order-4 list, so drawSquare must send order 5 to the search before
  // it comes here.
  if (order == 3) {
    static const std::vector<Square> squares3 = parseSquares(MagicSquareGenerator::getMagicSquare3());
    return squares3;
  }
  static const std::vector<Square> squares4 = parseSquares(MagicSquareGenerator::getMagicSquare4());
  return squares4;
}

// A random source for the order-5 search for as long as it lives.
class SearchSource {
 public:
  // Only the address is handed over, so `random` must outlive this object. The destructor sets
  // null and not an earlier source, so two of these must not be nested.
  explicit SearchSource(SeededRandomSource& random) { platform::setRandomSource(&random); }
  ~SearchSource() { platform::setRandomSource(nullptr); }
  SearchSource(const SearchSource&) = delete;
  SearchSource& operator=(const SearchSource&) = delete;
};

Square searchSquare5(SeededRandomSource& random) {
  const SearchSource source(random);
  // A search may return no square; it is repeated, drawing further from the same source, until one
  // is found.
  for (;;) {
    const std::vector<Square> found = parseSquares(MagicSquareGenerator::getSingleSquare5());
    if (!found.empty()) return found.front();
  }
}

std::vector<int> drawnCellOrder(int cells, SeededRandomSource& random) {
  std::vector<int> order(static_cast<std::size_t>(cells));
  for (int i = 0; i < cells; ++i) order[static_cast<std::size_t>(i)] = i;
  // A Fisher-Yates shuffle: position i takes one of the cells not yet placed. The last cell has no
  // choice left, so 16 cells use 15 draws.
  for (int i = 0; i + 1 < cells; ++i) {
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.range(i, cells))]);
  }
  return order;
}

int gradeOf(int order, const std::vector<int>& cells) {
  const auto grade = gradeBoard(SolverBoard{order, cells});
  // A board the solver gives no grade counts as 0, below every reachable grade, so the blanking
  // simply goes on past it.
  return grade ? grade->level : 0;
}

constexpr int kTopGrade = 5;

// The blanking of one square along one drawn cell order; nothing when no board on the way
// grades `grade`.
std::optional<std::vector<int>> blankedTo(int order, int grade, const Square& square, SeededRandomSource& random) {
  std::vector<int> cells = square;
  std::optional<std::vector<int>> found;
  for (int cell : drawnCellOrder(order * order, random)) {
    const int given = cells[static_cast<std::size_t>(cell)];
    cells[static_cast<std::size_t>(cell)] = 0;
    const int now = gradeOf(order, cells);
    if (now > grade) {
      // The given number returns for good, since each cell comes up once in the drawn order.
      cells[static_cast<std::size_t>(cell)] = given;
    } else if (now == grade) {
      // Later matches replace earlier ones. If grade 2 is asked and the blanks grade 1, 2, 3, 2,
      // the third is undone and the board after the fourth is kept.
      found = cells;
      if (grade == kTopGrade) break;
    }
  }
  return found;
}

}  // namespace

bool gradeReachable(int order, int grade) {
  if (order < 3 || order > 5 || grade < 1 || grade > 5) return false;
  return order != 3 || grade == 1 || grade == 2 || grade == 4;
}

int reachableGradeAtMost(int order, int grade) {
  while (grade > 1 && !gradeReachable(order, grade)) --grade;
  // For order 3, a grade of 5 comes down to 4 and a grade of 3 to 2. The loop stops at 1, which
  // orders 3 to 5 all reach.
  return grade;
}

Square drawSquare(int order, SeededRandomSource& random) {
  if (order == 5) return searchSquare5(random);
  const std::vector<Square>& squares = squaresOf(order);
  return squares[static_cast<std::size_t>(random.range(0, static_cast<int>(squares.size())))];
}

std::optional<Puzzle> gradedBoard(int order, int grade, SeededRandomSource& random) {
  if (!gradeReachable(order, grade)) return std::nullopt;
  for (int tries = 0; tries < kSquaresTried; ++tries) {
    const Square square = drawSquare(order, random);
    if (auto givens = blankedTo(order, grade, square, random)) return Puzzle::of(order, std::move(*givens), square);
  }
  return std::nullopt;
}

std::optional<Puzzle> newBoard(int order, int grade, std::uint64_t seed) {
  SeededRandomSource random(seed);
  return gradedBoard(order, grade, random);
}

}  // namespace generator

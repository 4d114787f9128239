/*
 * Both ways of asking for a grade end in the same table: a level is first turned into its puzzle,
 * so it shares the entry of that puzzle's identity.
 */
#include "game/puzzle_grades.h"

#include <memory>

#include "game/level_puzzle.h"
#include "platform/core/run_objects.h"
#include "rules/solver.h"

PuzzleGrades& PuzzleGrades::Instance() {
  if (PuzzleGrades* kept = platform::findRunObject<PuzzleGrades>()) return *kept;
  return platform::keepForRun(std::make_unique<PuzzleGrades>());
}

std::optional<int> PuzzleGrades::gradeOf(const Puzzle& puzzle) {
  // The entry goes in empty before grading, so a puzzle that gets no grade is remembered too and
  // not graded again.
  auto [it, added] = mByIdentity.try_emplace(puzzle.identity);
  if (added) {
    const std::optional<Grade> grade = gradeBoard(SolverBoard{puzzle.order, puzzle.givens});
    if (grade) it->second = grade->level;
  }
  return it->second;
}

std::optional<int> PuzzleGrades::gradeOf(const Level& level, int order) {
  const std::optional<Puzzle> puzzle = puzzleOfLevel(level, order);
  return puzzle ? gradeOf(*puzzle) : std::nullopt;
}

/*
 * Grades a board by playing it to the end on its own state, one easiestStep at a time, then
 * scoring the hardest rule met and the number of steps.
 */
#include <algorithm>

#include "rules/solver.h"
#include "rules/solver_rules.h"
#include "rules/solver_search.h"
#include "rules/solver_state.h"

namespace {

int levelOf(SolveRule hardest, int steps) {
  switch (hardest) {
    case SolveRule::LastInLine: return steps <= 6 ? 1 : 2;
    case SolveRule::OnlyCell:
    case SolveRule::OnlyNumber: return steps <= 9 ? 2 : 3;
    case SolveRule::ForcedPair: return steps <= 12 ? 3 : 4;
    case SolveRule::Search: return steps <= 14 ? 4 : 5;
  }
  return 5;
}

}  // namespace

std::optional<Grade> gradeBoard(const SolverBoard& board) {
  std::optional<solver::SolveState> state = solver::SolveState::of(board);
  solver::Completion completion;
  // One completion serves the whole path: Search steps copy it and the other rules' steps hold in
  // every completion.
  if (!state || solver::completionsUpTo(*state, 1, &completion) == 0) return std::nullopt;
  Grade grade;
  while (state->emptyCells() != 0) {
    const SolveStep step = solver::easiestStep(*state, completion);
    // Relies on SolveRule listing its rules easiest first.
    grade.hardest = std::max(grade.hardest, step.rule);
    ++grade.steps;
    state->place(step.cell, step.number);
  }
  grade.level = levelOf(grade.hardest, grade.steps);
  return grade;
}

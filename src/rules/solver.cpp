/*
 * Answers each question about a board by building a fresh SolveState from it and handing that to
 * the search or the rules, so the caller's board never changes. A board that yields no state gets
 * the empty answer: no step, None, false or no lines.
 */
#include "rules/solver.h"

#include "rules/solver_rules.h"
#include "rules/solver_search.h"
#include "rules/solver_state.h"

SolverBoard SolverBoard::of(const BoardModel& board) { return {board.order(), board.cellNumbers()}; }

std::optional<SolveStep> nextStep(const SolverBoard& board) {
  std::optional<solver::SolveState> state = solver::SolveState::of(board);
  solver::Completion completion;
  // A Search step takes its number from the completion filled in here.
  if (!state || state->emptyCells() == 0 || solver::completionsUpTo(*state, 1, &completion) == 0) return std::nullopt;
  return solver::easiestStep(*state, completion);
}

Completions countCompletions(const SolverBoard& board) {
  std::optional<solver::SolveState> state = solver::SolveState::of(board);
  // A limit of two is enough to tell One from Many.
  const int found = state ? solver::completionsUpTo(*state, 2) : 0;
  return found == 0 ? Completions::None : found == 1 ? Completions::One : Completions::Many;
}

bool canComplete(const SolverBoard& board) {
  std::optional<solver::SolveState> state = solver::SolveState::of(board);
  return state && solver::completionsUpTo(*state, 1) > 0;
}

std::vector<int> unreachableLines(const SolverBoard& board) {
  std::vector<int> lines;
  const std::optional<solver::SolveState> state = solver::SolveState::of(board);
  if (!state) return lines;
  for (int line = 0; line < state->lines().lineCount; ++line) {
    if (!state->lineReachable(line)) lines.push_back(line);
  }
  return lines;
}

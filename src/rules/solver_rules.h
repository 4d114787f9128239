// The rules a player reasons with, each on its own, on a board that can be completed and is not
// full: each gives the step it decides, or nothing when it decides none. A search step takes its
// number from a completion the search found.
#pragma once

#include <optional>

#include "rules/solver_search.h"
#include "rules/solver_state.h"

namespace solver {

std::optional<SolveStep> lastInLine(const SolveState& state);
std::optional<SolveStep> onlyCell(const SolveState& state, const Candidates& candidates);
std::optional<SolveStep> onlyNumber(const SolveState& state, const Candidates& candidates);
// Tries both orders of each forced pair on the board, so `state` changes while it runs; it is
// left as it was.
std::optional<SolveStep> forcedPair(SolveState& state);
SolveStep searchStep(const SolveState& state, const Candidates& candidates, const Completion& completion);

// The step the easiest rule that decides one gives; `completion` is a completion of the board.
SolveStep easiestStep(SolveState& state, const Completion& completion);

}  // namespace solver

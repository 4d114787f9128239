// The rules a player reasons with, each on its own, on a board that can be completed and is not
// full: each gives the step it decides, or nothing when it decides none.
#pragma once

#include <optional>

#include "rules/solver_state.h"

namespace solver {

std::optional<SolveStep> lastInLine(const SolveState& state);
std::optional<SolveStep> onlyCell(const SolveState& state, const Candidates& candidates);
std::optional<SolveStep> onlyNumber(const SolveState& state, const Candidates& candidates);
// Tries both orders of each forced pair on the board, so `state` changes while it runs; it is
// left as it was.
std::optional<SolveStep> forcedPair(SolveState& state);
std::optional<SolveStep> searchStep(SolveState& state, const Candidates& candidates);

// The step the easiest rule that decides one gives.
SolveStep easiestStep(SolveState& state);

}  // namespace solver

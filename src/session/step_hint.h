// What the step hint shows for one board, so every front end shows the same: nothing, the step's
// line or cell to look at with the reason, the number too, or that the board is at a dead end.
#pragma once

#include <cstdint>

#include "rules/solver.h"

enum class HintStage : std::uint8_t {
  None,     // no hint on show
  Look,     // the step's line or cell is marked, with one sentence of why
  Number,   // its number is shown as well; the next press places it
  DeadEnd,  // the free numbers can no longer complete the board
};

struct StepHint {
  HintStage stage = HintStage::None;
  SolveStep step;  // the step on show in Look and Number
};

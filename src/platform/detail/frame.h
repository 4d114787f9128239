// The engine's work in one frame, without any drawing: input routing, start/update/routines,
// the contact pass and the end of the frame. The SDL loop, the harness and the benchmarks share it.
#pragma once

#include <cstdint>

namespace platform {

// Moves the clock to `game` seconds of game time (and `real` seconds of real time) as a new frame.
void beginFrame(float game, double real);
// Everything after the clock: queued input, behaviours, contacts, deletions, scene switch.
void runFrameLogic();

// What the idle loop needs to know.
bool takeFrameRequest();
bool anyAnimationPlaying();
// The earliest game time a routine waits for (infinity when none waits).
float earliestRoutineWake();

}  // namespace platform

// Game time and real time in seconds since the engine started, and the frame counter. Game time
// is frozen within a frame; the frame loop (or a test's stepped clock) moves them at the start of
// each frame. They belong to the current context (context.h) and read 0 without one.
#pragma once

#include <cstdint>

namespace platform {

float gameTime();
double realTime();
std::uint64_t frameCount();

// Called by the frame loop and by test harnesses only.
void setFrameTimes(float game, double real, std::uint64_t frame);

}  // namespace platform

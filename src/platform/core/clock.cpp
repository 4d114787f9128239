#include "platform/core/clock.h"

namespace platform {
namespace {
float game = 0.0f;
double real = 0.0;
std::uint64_t frames = 0;
}  // namespace

float gameTime() { return game; }
double realTime() { return real; }
std::uint64_t frameCount() { return frames; }

void setFrameTimes(float g, double r, std::uint64_t f) {
  game = g;
  real = r;
  frames = f;
}

}  // namespace platform

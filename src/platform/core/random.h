// The context's source of uniform random integers (context.h). Tests replace it to script the
// draws.
#pragma once

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform integer in [lo, hi); lo when hi <= lo.
  virtual int range(int lo, int hi) = 0;
};

// Draws from the current source.
int randomRange(int lo, int hi);

// Replaces the source for the rest of the context; nullptr restores the built-in generator.
void setRandomSource(RandomSource* source);

}  // namespace platform

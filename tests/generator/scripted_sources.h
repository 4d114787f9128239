// Random sources with a fixed answer that count their draws, and a guard that installs one.
#pragma once

#include "platform/core/random.h"

namespace testing_sources {

class CountingSource : public platform::RandomSource {
 public:
  int draws = 0;
};

// Always the lower bound of the range.
class LowestSource : public CountingSource {
 public:
  int range(int lo, int) override {
    ++draws;
    return lo;
  }
};

// Always the upper bound minus one, the largest value the range allows.
class HighestSource : public CountingSource {
 public:
  int range(int, int hi) override {
    ++draws;
    return hi - 1;
  }
};

// Installs a source for one scope and puts the built-in generator back afterwards.
class SourceGuard {
 public:
  explicit SourceGuard(platform::RandomSource& source) { platform::setRandomSource(&source); }
  ~SourceGuard() { platform::setRandomSource(nullptr); }
  SourceGuard(const SourceGuard&) = delete;
  SourceGuard& operator=(const SourceGuard&) = delete;
};

}  // namespace testing_sources

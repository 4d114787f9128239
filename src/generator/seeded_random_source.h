// A random source that gives the same draws on every platform and standard library, so a seed
// names one square list or one level pack for good.
#pragma once

#include <cstdint>

#include "platform/core/random.h"

namespace generator {

class SeededRandomSource : public platform::RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : state_(seed) {}
  int range(int lo, int hi) override;

 private:
  std::uint64_t next();
  std::uint64_t state_;
};

}  // namespace generator

/*
 * Sends each draw to the replacement source when the context has one, else to a clock-seeded
 * generator that is made on first need and stored with the context, so its sequence carries on
 * from draw to draw.
 */
#include "platform/core/random.h"

#include <chrono>
#include <memory>
#include <random>

#include "platform/core/context_parts.h"

namespace platform {
namespace {

class DefaultSource : public RandomSource {
 public:
  DefaultSource()
      : engine_(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count())) {}
  int range(int lo, int hi) override {
    if (hi <= lo) return lo;
    // The distribution includes both ends, so hi - 1 keeps hi out: range(0, 6) gives 0 to 5. The
    // check above also keeps hi - 1 from overflowing.
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

RandomSource& sourceOf(ContextParts& parts) {
  // A replacement leaves builtInRandom alone, so clearing it continues the earlier sequence.
  if (parts.randomSource) return *parts.randomSource;
  if (!parts.builtInRandom) parts.builtInRandom = std::make_unique<DefaultSource>();
  return *parts.builtInRandom;
}

// Without a context nothing is kept between draws: each comes from the system's random device.
int drawWithoutContext(int lo, int hi) {
  if (hi <= lo) return lo;
  std::random_device device;
  return std::uniform_int_distribution<int>(lo, hi - 1)(device);
}

}  // namespace

int randomRange(int lo, int hi) {
  ContextParts* parts = currentContextParts();
  return parts ? sourceOf(*parts).range(lo, hi) : drawWithoutContext(lo, hi);
}

void setRandomSource(RandomSource* source) { requiredContextParts("setRandomSource").randomSource = source; }

}  // namespace platform

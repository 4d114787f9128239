#include "platform/core/random.h"

#include <chrono>
#include <memory>
#include <random>

#include "platform/core/session_parts.h"

namespace platform {
namespace {

class DefaultSource : public RandomSource {
 public:
  DefaultSource()
      : engine_(static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count())) {}
  int range(int lo, int hi) override {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
  }

 private:
  std::mt19937_64 engine_;
};

RandomSource& sourceOf(SessionParts& parts) {
  if (parts.randomSource) return *parts.randomSource;
  if (!parts.builtInRandom) parts.builtInRandom = std::make_unique<DefaultSource>();
  return *parts.builtInRandom;
}

// Without a session nothing is kept between draws: each comes from the system's random device.
int drawWithoutSession(int lo, int hi) {
  if (hi <= lo) return lo;
  std::random_device device;
  return std::uniform_int_distribution<int>(lo, hi - 1)(device);
}

}  // namespace

int randomRange(int lo, int hi) {
  SessionParts* parts = currentSessionParts();
  return parts ? sourceOf(*parts).range(lo, hi) : drawWithoutSession(lo, hi);
}

void setRandomSource(RandomSource* source) { requiredSessionParts("setRandomSource").randomSource = source; }

}  // namespace platform

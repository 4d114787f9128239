#include "platform/core/random.h"

#include <chrono>
#include <random>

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

DefaultSource& defaultSource() {
  static DefaultSource source;
  return source;
}

RandomSource* current = nullptr;

}  // namespace

int randomRange(int lo, int hi) {
  return current ? current->range(lo, hi) : defaultSource().range(lo, hi);
}

void setRandomSource(RandomSource* source) { current = source; }

}  // namespace platform

/*
 * Holds the samples as floats that voices add to, so overlapping notes sum and may pass 1 until
 * normalise scales them.
 */
#include "track.h"

#include <algorithm>
#include <cmath>

namespace synth {

Track::Track(int rate, double seconds, bool looping)
    : rate_(rate), looping_(looping), samples_(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0f) {}

void Track::add(long index, double value) {
  const long n = static_cast<long>(samples_.size());
  // The remainder keeps the sign of the index, so -1 stays -1 and then becomes n - 1, the last
  // sample.
  if (looping_) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

long Track::sampleAt(double seconds) const { return std::lround(seconds * rate_); }

void Track::normalise(double peak) {
  float largest = 0;
  for (float s : samples_) largest = std::max(largest, std::fabs(s));
  // A silent track stays as it is, since the gain would divide by zero.
  if (largest == 0) return;
  const float gain = static_cast<float>(peak) / largest;
  for (float& s : samples_) s *= gain;
}

void Track::fadeOut(double seconds) {
  const std::size_t n = std::min(samples_.size(), static_cast<std::size_t>(seconds * rate_));
  const std::size_t first = samples_.size() - n;
  for (std::size_t i = 0; i < n; ++i) {
    // For 66 samples x runs from 65/66 to 0, so the last sample is multiplied by zero.
    const double x = static_cast<double>(n - 1 - i) / static_cast<double>(n);  // 1 down to 0
    samples_[first + i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * x));
  }
}

}  // namespace synth

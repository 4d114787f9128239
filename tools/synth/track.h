// A mono sample buffer that voices are mixed into. A looping track wraps every sample written past
// its end back to its start, so note tails ring on into the beginning and the loop has no seam.
#pragma once

#include <cstddef>
#include <vector>

namespace synth {

inline constexpr double kPi = 3.14159265358979323846;

class Track {
 public:
  Track(int rate, double seconds, bool looping);

  int rate() const { return rate_; }
  bool looping() const { return looping_; }
  std::size_t size() const { return samples_.size(); }
  const std::vector<float>& samples() const { return samples_; }

  // Adds `value` at sample `index`; past the end it wraps (looping) or is dropped.
  void add(long index, double value);
  long sampleAt(double seconds) const;

  // Scales everything so the largest magnitude is `peak` (linear, 0 to 1).
  void normalise(double peak);
  // Fades the last `seconds` out to exact silence, so a one-shot clip ends without a step.
  void fadeOut(double seconds);

 private:
  int rate_;
  bool looping_;
  std::vector<float> samples_;
};

}  // namespace synth

/*
 * Synthesises notes sample by sample: a start and a length in seconds become sample indices, an
 * oscillator or filtered noise is shaped by an envelope, and the product is added to the track.
 * The envelopes are zero at a voice's first sample, so it enters without a step. Voices keep
 * nothing between calls, and their overruns are left to Track::add to wrap or drop.
 */
#include "voices.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace synth {
namespace {

constexpr double kTwoPi = 2 * kPi;
constexpr double kMalletAttack = 0.004;  // long enough that no onset clicks
constexpr double kSilenceAfterDecays = 7;  // e^-7 is about -61 dB

// A two-pole band-pass (the constant-peak-gain biquad): unit gain at `centre`, falling away on
// both sides by a bandwidth set by `q`.
class BandPass {
 public:
  // Here w is the centre frequency as an angle per sample, and a larger q gives a smaller alpha
  // and so a narrower band. Dividing by a0 up front saves a division per sample.
  BandPass(double centre, double q, int rate) {
    const double w = kTwoPi * centre / rate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  // Must be called once per sample, in order, because the output depends on the two previous
  // inputs and outputs. The previous input x1_ is missing from the sum because its coefficient is
  // zero in this filter.
  double next(double x) {
    const double y = b0_ * (x - x2_) - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Rises from 0 to 1 over `length` seconds along a half cosine.
double swell(double t, double length) {
  // The ends are clamped because the cosine would otherwise turn back down after `length`. Callers
  // rely on this: 1 - swell(t - a, b) stays at 1 until a, then falls to 0 over b seconds.
  if (t >= length) return 1;
  if (t <= 0) return 0;
  return 0.5 - 0.5 * std::cos(kPi * t / length);
}

}  // namespace

// Twelve semitones double the frequency: 12 gives 880 Hz, -12 gives 220 Hz and 3 gives about
// 523.25 Hz.
double noteFreq(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

void mallet(Track& track, double start, double freq, double amp, double decay) {
  const long first = track.sampleAt(start);
  // The voice runs for seven decays, so a decay of 0.45 s takes 3.15 s of track.
  const long count = track.sampleAt(decay * kSilenceAfterDecays);
  const double dt = 1.0 / track.rate();
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    const double body = std::sin(kTwoPi * freq * t);
    // The overtone fades faster than the body, as on a struck tine.
    const double overtone = 0.2 * std::exp(-t / (decay * 0.3)) * std::sin(kTwoPi * 2 * freq * t);
    // The tail reaches exact silence at the end of the voice.
    const double tail = 1 - swell(t - (count - 1) * dt * 0.9, count * dt * 0.1);
    track.add(first + i, amp * swell(t, kMalletAttack) * std::exp(-t / decay) * tail * (body + overtone));
  }
}

void pad(Track& track, double start, double length, const std::vector<double>& freqs, double amp) {
  const double attack = 1.2, release = 1.8;
  const long first = track.sampleAt(start);
  // The release comes after `length`, so a 6 s pad sounds for 7.8 s and overlaps whatever follows
  // it.
  const long count = track.sampleAt(length + release);
  const double dt = 1.0 / track.rate();
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    const double env = swell(t, attack) * (1 - swell(t - length, release));
    double v = 0;
    // The two sines of a pair differ by 0.3 percent and beat slowly against each other, about 1.3
    // times a second at 440 Hz.
    for (double f : freqs) v += std::sin(kTwoPi * f * 0.9985 * t) + std::sin(kTwoPi * f * 1.0015 * t);
    // Two sines were summed per frequency, so this division keeps the pad within `amp` however
    // many notes it has.
    track.add(first + i, amp * env * v / (2.0 * static_cast<double>(freqs.size())));
  }
}

void tap(Track& track, double start, double centre, double bodyFreq, double amp, double length) {
  const long first = track.sampleAt(start);
  const long count = track.sampleAt(length);
  const double dt = 1.0 / track.rate();
  BandPass filter(centre, 1.2, track.rate());
  std::minstd_rand noise(20240601);  // fully specified by the standard: the same numbers everywhere
  // Maps the generator's whole range linearly onto -1 to 1.
  const auto white = [&noise] { return 2.0 * (noise() - noise.min()) / (noise.max() - noise.min()) - 1.0; };
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    // For an 18 ms tap the level rises over 1.5 ms, decays with a time constant of 3.24 ms, and is
    // faded out from 12.6 ms on.
    const double env = swell(t, 0.0015) * std::exp(-t / (length * 0.18)) * (1 - swell(t - length * 0.7, length * 0.3));
    const double body = 0.35 * std::exp(-t / (length * 0.3)) * std::sin(kTwoPi * bodyFreq * t);
    track.add(first + i, amp * env * (filter.next(white()) + body));
  }
}

void mutedNote(Track& track, double start, double freq, double amp, double attack, double decay) {
  const long first = track.sampleAt(start);
  const long count = track.sampleAt(attack + decay * kSilenceAfterDecays);
  const double dt = 1.0 / track.rate();
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    // The decay starts only once the attack is over. Without the clamp, a negative time would make
    // the exponential exceed 1 during the attack.
    const double held = std::max(0.0, t - attack);
    const double tone = std::sin(kTwoPi * freq * t) + 0.08 * std::sin(kTwoPi * 2 * freq * t);
    const double tail = 1 - swell(t - (count - 1) * dt * 0.9, count * dt * 0.1);
    track.add(first + i, amp * swell(t, attack) * std::exp(-held / decay) * tail * tone);
  }
}

void thud(Track& track, double start, double freq, double endFreq, double amp, double decay) {
  const long first = track.sampleAt(start);
  const long count = track.sampleAt(decay * kSilenceAfterDecays);
  const double dt = 1.0 / track.rate();
  double phase = 0;
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    // The pitch glides from `freq` towards `endFreq` and may go either way. From 420 to 880 Hz
    // with a decay of 0.03 s, it has reached about 711 Hz after 24 ms.
    const double f = endFreq + (freq - endFreq) * std::exp(-t / (decay * 0.8));
    // The phase is summed step by step because the frequency changes; multiplying the current
    // frequency by t would bend the pitch wrongly.
    phase += kTwoPi * f * dt;
    const double env = swell(t, 0.006) * std::exp(-t / decay) * (1 - swell(t - count * dt * 0.85, count * dt * 0.15));
    // A little third harmonic gives the thud a body without brightness.
    track.add(first + i, amp * env * (std::sin(phase) + 0.12 * std::sin(3 * phase)));
  }
}

void shimmer(Track& track, double start, double length, const std::vector<double>& freqs, double amp) {
  const long first = track.sampleAt(start);
  const long count = track.sampleAt(length);
  const double dt = 1.0 / track.rate();
  for (long i = 0; i < count; ++i) {
    const double t = i * dt;
    // The half sine is zero at both ends, and the exponential pulls the peak forward to about 29
    // percent of `length`, where the envelope is near 0.38.
    const double env = std::sin(kPi * t / length) * std::exp(-2.5 * t / length);
    double v = 0;
    for (std::size_t k = 0; k < freqs.size(); ++k) {
      // Each sine's level moves between 0.2 and 1 at its own rate (5, 6.3, 7.6 Hz and so on), so
      // they do not pulse together.
      const double waver = 0.6 + 0.4 * std::sin(kTwoPi * (5.0 + 1.3 * static_cast<double>(k)) * t);
      v += waver * std::sin(kTwoPi * freqs[k] * t);
    }
    track.add(first + i, amp * env * v / static_cast<double>(freqs.size()));
  }
}

}  // namespace synth

// The instruments: every sound of the game is made of these few voices, mixed into a track.
#pragma once

#include <vector>

#include "track.h"

namespace synth {

// A soft mallet / kalimba note: a sine with a touch of second harmonic, a few milliseconds of
// rounded attack and an exponential decay (`decay` = seconds to fall by 1/e).
void mallet(Track& track, double start, double freq, double amp, double decay);

// A sustained pad: slightly detuned sine pairs for every frequency, slow rounded swell and release.
void pad(Track& track, double start, double length, const std::vector<double>& freqs, double amp);

// A soft wooden tap: a burst of noise through a band-pass around `centre` Hz over a tiny sine
// body at `bodyFreq`, dying within `length` seconds. The noise comes from a fixed seed, so the
// tap is the same on every run.
void tap(Track& track, double start, double centre, double bodyFreq, double amp, double length);

// A muted note: a mallet whose attack swells over `attack` seconds and whose overtone is faint,
// a sound that says "no" without a knock.
void mutedNote(Track& track, double start, double freq, double amp, double attack, double decay);

// A muted low thud: a sine that sags in pitch from `freq` to `endFreq` and dies fast.
void thud(Track& track, double start, double freq, double endFreq, double amp, double decay);

// A faint shimmer: high sines whose level wavers, fading in and out over `length` seconds.
void shimmer(Track& track, double start, double length, const std::vector<double>& freqs, double amp);

// Frequency of a note given in semitones from A4 (440 Hz).
double noteFreq(int semitonesFromA4);

}  // namespace synth

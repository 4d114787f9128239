/*
 * Builds one-shot sounds by making a silent track of fixed length and mixing voices into it at
 * offsets in seconds. The tracks do not loop, so a voice that outlasts its track is cut at the
 * end.
 */
#include "effects.h"

#include "voices.h"

namespace synth {
namespace {

// Notes as semitones from A4.
constexpr int kCs5 = 4, kE5 = 7, kA5 = 12, kC5 = 3, kG5 = 10, kC6 = 15, kC7 = 27, kE7 = 31, kG7 = 34;

}  // namespace

Track clickEffect() {
  Track t(kEffectRate, 0.018, false);
  tap(t, 0, 1500, 620, 1.0, 0.018);
  return t;
}

Track popEffect() {
  Track t(kEffectRate, 0.22, false);
  thud(t, 0, 420, 880, 1.0, 0.03);
  return t;
}

Track correctEffect() {
  Track t(kEffectRate, 1.2, false);
  mallet(t, 0.0, noteFreq(kE5), 0.8, 0.15);
  mallet(t, 0.09, noteFreq(kA5), 1.0, 0.16);
  return t;
}

// Two soft notes falling by a minor third, E5 to C#5: "uh-uh".
Track errorEffect() {
  Track t(kEffectRate, 0.5, false);
  mutedNote(t, 0.0, noteFreq(kE5), 0.9, 0.012, 0.05);
  mutedNote(t, 0.15, noteFreq(kCs5), 1.0, 0.012, 0.065);
  return t;
}

Track winEffect() {
  Track t(kEffectRate, 2.45, false);
  const int notes[] = {kC5, kE5, kG5, kC6};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    // The last note starts at 0.33 s and sounds for seven decays, 2.1 s, so it ends at 2.43 s,
    // inside the 2.45 s track.
    mallet(t, 0.11 * i, noteFreq(notes[i]), last ? 1.0 : 0.75, last ? 0.3 : 0.22);
  }
  shimmer(t, 0.3, 2.0, {noteFreq(kC7), noteFreq(kE7), noteFreq(kG7)}, 0.22);
  return t;
}

}  // namespace synth

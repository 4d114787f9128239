#include "music.h"

#include <vector>

#include "voices.h"

namespace synth {
namespace {

constexpr double kBeat = 60.0 / 80.0;  // seconds
constexpr int kBeatsPerChord = 8;      // two bars of 4/4
constexpr int kChordCount = 8;
constexpr int kTotalBeats = kBeatsPerChord * kChordCount;  // 64 beats: 48 s

// Notes as semitones from A4. Every note of the piece lies in C major pentatonic (C D E G A).
constexpr int G2 = -26, A2 = -24, C3 = -21, D3 = -19, E3 = -17, G3 = -14, A3 = -12, C4 = -9, D4 = -7,
              E4 = -5, G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12;

struct Chord {
  int bass;
  std::vector<int> padNotes;
  std::vector<int> arpeggio;  // one bar of eighth notes, played forwards then backwards
};

const std::vector<Chord>& chords() {
  static const std::vector<Chord> c = {
      {C3, {C3, G3, E4}, {C4, G4, D5, E5, G5, E5, D5, G4}},  // C add9
      {A2, {A2, E3, C4}, {A3, E4, G4, C5, E5, C5, G4, E4}},  // A minor 7
      {D3, {D3, A3, C4}, {D4, A4, C5, D5, G5, D5, C5, A4}},  // D sus4 7
      {G2, {G2, D3, A3}, {G3, D4, A4, C5, D5, C5, A4, D4}},  // G 6 sus
  };
  return c;
}

struct MelodyNote {
  int beat;
  int note;
};

// Sparse long notes in the first half, a singing line in the second; it rests before the loop
// point so the return to the start is the arpeggio alone.
const std::vector<MelodyNote>& melody() {
  static const std::vector<MelodyNote> m = {
      {4, G5},  {12, E5}, {20, A5}, {28, D5},
      {32, E5}, {34, G5}, {35, A5}, {36, G5}, {38, E5},
      {40, C5}, {42, E5}, {43, D5}, {44, C5}, {46, A4},
      {48, D5}, {50, A5}, {51, G5}, {52, D5}, {54, C5},
      {56, D5}, {58, G4}, {59, A4}, {60, D5},
  };
  return m;
}

void playChord(Track& t, const Chord& c, int firstBeat) {
  const double start = firstBeat * kBeat;
  pad(t, start, kBeatsPerChord * kBeat, {noteFreq(c.padNotes[0]), noteFreq(c.padNotes[1]), noteFreq(c.padNotes[2])},
      0.22);
  mallet(t, start, noteFreq(c.bass), 0.45, 1.4);
  mallet(t, start + 4 * kBeat, noteFreq(c.bass), 0.3, 1.2);
  const int steps = static_cast<int>(c.arpeggio.size());
  for (int i = 0; i < 2 * steps; ++i) {
    const int note = i < steps ? c.arpeggio[i] : c.arpeggio[2 * steps - 1 - i];
    const double accent = i % 4 == 0 ? 1.0 : 0.8;
    mallet(t, start + i * kBeat / 2, noteFreq(note), 0.3 * accent, 0.45);
  }
}

}  // namespace

Track backgroundMusic() {
  Track t(kMusicRate, kTotalBeats * kBeat, true);
  for (int k = 0; k < kChordCount; ++k) playChord(t, chords()[k % chords().size()], k * kBeatsPerChord);
  for (const MelodyNote& n : melody()) mallet(t, n.beat * kBeat, noteFreq(n.note), 0.42, 0.8);
  return t;
}

}  // namespace synth

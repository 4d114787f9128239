#include "music.h"

#include <vector>

#include "voices.h"

namespace synth {
namespace {

constexpr double kBeat = 60.0 / 80.0;  // seconds
constexpr int kBeatsPerChord = 8;      // two bars of 4/4
constexpr int kChordsPerSection = 8;
constexpr int kBeatsPerSection = kBeatsPerChord * kChordsPerSection;  // 64 beats: 48 s

// Notes as semitones from A4. Every note of the piece lies in C major pentatonic (C D E G A).
constexpr int G2 = -26, A2 = -24, C3 = -21, D3 = -19, E3 = -17, G3 = -14, A3 = -12, C4 = -9, D4 = -7,
              E4 = -5, G4 = -2, A4 = 0, C5 = 3, D5 = 5, E5 = 7, G5 = 10, A5 = 12, C6 = 15, D6 = 17, E6 = 19;

struct Chord {
  int bass;
  std::vector<int> padNotes;
  std::vector<int> arpeggio;  // one bar of eighth notes, played forwards then backwards
};

const Chord kCadd9{C3, {C3, G3, E4}, {C4, G4, D5, E5, G5, E5, D5, G4}};
const Chord kAmin7{A2, {A2, E3, C4}, {A3, E4, G4, C5, E5, C5, G4, E4}};
const Chord kDsus{D3, {D3, A3, C4}, {D4, A4, C5, D5, G5, D5, C5, A4}};
const Chord kG6sus{G2, {G2, D3, A3}, {G3, D4, A4, C5, D5, C5, A4, D4}};

// How a section plays its chords' arpeggios.
enum class Arpeggio { Eighths, Quarters, None };

struct MelodyNote {
  int beat;  // from the section's start
  int note;
};

struct Section {
  std::vector<const Chord*> chords;  // kChordsPerSection, two bars each
  Arpeggio arpeggio;
  int arpeggioShift;  // semitones the arpeggio is moved by
  double padAmp;
  std::vector<MelodyNote> melody;
  double melodyAmp, melodyDecay;
};

// Four sections of 48 s, 3 min 12 s before the piece repeats: the theme; a lighter, higher answer
// over quarter notes; a sparse interlude of pads and far bells; the theme again with a new line
// that rests before the loop point, so the return to the start is the arpeggio alone.
const std::vector<Section>& sections() {
  static const std::vector<Section> s = {
      {{&kCadd9, &kAmin7, &kDsus, &kG6sus, &kCadd9, &kAmin7, &kDsus, &kG6sus},
       Arpeggio::Eighths, 0, 0.22,
       {{4, G5}, {12, E5}, {20, A5}, {28, D5},
        {32, E5}, {34, G5}, {35, A5}, {36, G5}, {38, E5},
        {40, C5}, {42, E5}, {43, D5}, {44, C5}, {46, A4},
        {48, D5}, {50, A5}, {51, G5}, {52, D5}, {54, C5},
        {56, D5}, {58, G4}, {59, A4}, {60, D5}},
       0.42, 0.8},
      {{&kAmin7, &kCadd9, &kG6sus, &kDsus, &kAmin7, &kCadd9, &kDsus, &kG6sus},
       Arpeggio::Quarters, 12, 0.18,
       {{2, E6}, {6, D6}, {10, C6}, {14, A5},
        {18, C6}, {22, D6}, {26, G5}, {30, A5},
        {34, E6}, {37, D6}, {38, C6}, {42, A5},
        {50, G5}, {53, A5}, {54, C6}, {58, D6}},
       0.3, 1.2},
      {{&kDsus, &kAmin7, &kG6sus, &kCadd9, &kDsus, &kAmin7, &kG6sus, &kCadd9},
       Arpeggio::None, 0, 0.26,
       {{0, A5}, {6, E5}, {12, G5}, {20, D6}, {26, A5}, {32, C6}, {38, G5}, {44, E5}, {52, D5}, {58, G5}},
       0.24, 1.6},
      {{&kCadd9, &kAmin7, &kDsus, &kG6sus, &kCadd9, &kAmin7, &kDsus, &kG6sus},
       Arpeggio::Eighths, 0, 0.22,
       {{4, E5}, {6, G5}, {8, A5}, {12, G5},
        {20, C6}, {22, A5}, {24, G5}, {28, E5},
        {32, D5}, {34, E5}, {36, G5}, {38, A5}, {40, G5}, {44, E5},
        {48, C5}, {50, D5}, {52, E5}, {54, D5}, {56, C5}},
       0.4, 0.9},
  };
  return s;
}

void playArpeggio(Track& t, const Chord& c, const Section& s, double start) {
  const int steps = static_cast<int>(c.arpeggio.size());
  const int stride = s.arpeggio == Arpeggio::Quarters ? 2 : 1;
  for (int i = 0; i < 2 * steps; i += stride) {
    const int note = (i < steps ? c.arpeggio[i] : c.arpeggio[2 * steps - 1 - i]) + s.arpeggioShift;
    const double accent = i % 4 == 0 ? 1.0 : 0.8;
    const double amp = s.arpeggio == Arpeggio::Quarters ? 0.22 : 0.3;
    mallet(t, start + i * kBeat / 2, noteFreq(note), amp * accent, 0.45);
  }
}

void playChord(Track& t, const Chord& c, const Section& s, double start) {
  pad(t, start, kBeatsPerChord * kBeat, {noteFreq(c.padNotes[0]), noteFreq(c.padNotes[1]), noteFreq(c.padNotes[2])},
      s.padAmp);
  mallet(t, start, noteFreq(c.bass), 0.45, 1.4);
  if (s.arpeggio == Arpeggio::None) return;  // the interlude: one low note a chord
  mallet(t, start + 4 * kBeat, noteFreq(c.bass), 0.3, 1.2);
  playArpeggio(t, c, s, start);
}

void playSection(Track& t, const Section& s, int firstBeat) {
  for (int k = 0; k < kChordsPerSection; ++k) playChord(t, *s.chords[k], s, (firstBeat + k * kBeatsPerChord) * kBeat);
  for (const MelodyNote& n : s.melody) {
    mallet(t, (firstBeat + n.beat) * kBeat, noteFreq(n.note), s.melodyAmp, s.melodyDecay);
  }
}

}  // namespace

Track backgroundMusic() {
  const std::vector<Section>& all = sections();
  Track t(kMusicRate, static_cast<double>(all.size()) * kBeatsPerSection * kBeat, true);
  for (std::size_t i = 0; i < all.size(); ++i) playSection(t, all[i], static_cast<int>(i) * kBeatsPerSection);
  return t;
}

}  // namespace synth

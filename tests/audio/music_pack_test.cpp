// The music pack the synthesiser writes into the build's data folder: every clip present, at the
// agreed level and length, starting and ending in silence; the effects carried by a small
// speaker; the music minutes long, not repeating within itself, and looping without a step.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kPack = std::string(VELMORA_BINARY_DIR) + "/data/music";
constexpr double kPi = 3.14159265358979323846;

struct Clip {
  int rate = 0;
  int channels = 0;
  std::vector<int> samples;  // 16-bit values
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
  size_t at(double s) const { return std::min(samples.size(), static_cast<size_t>(s * rate)); }
};

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::uint32_t le(const std::string& b, size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The little-endian 16-bit sample at `p`.
std::int16_t sampleAt(const char* p) {
  return static_cast<std::int16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8);
}

// Reads the canonical 44-byte-header 16-bit PCM file the synthesiser writes.
Clip readWav(const std::string& path) {
  const std::string b = readFile(path);
  Clip w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) return w;
  if (le(b, 34, 2) != 16) return w;
  w.channels = static_cast<int>(le(b, 22, 2));
  w.rate = static_cast<int>(le(b, 24, 4));
  const size_t bytes = std::min<size_t>(le(b, 40, 4), b.size() - 44);
  for (size_t i = 0; i + 1 < bytes; i += 2) w.samples.push_back(sampleAt(b.data() + 44 + i));
  return w;
}

// Decodes a whole Ogg Vorbis file to 16-bit values.
Clip readOgg(const std::string& path) {
  Clip c;
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return c;
  const vorbis_info* info = ov_info(&file, -1);
  c.rate = static_cast<int>(info->rate);
  c.channels = info->channels;
  char buffer[8192];
  int section = 0;
  long got = 0;
  while ((got = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < got; i += 2) c.samples.push_back(sampleAt(buffer + i));
  }
  ov_clear(&file);
  return c;
}

Clip readClip(const std::string& name) {
  return name == "music" ? readOgg(kPack + "/music.ogg") : readWav(kPack + "/" + name + ".wav");
}

double dbfs(double level) { return 20 * std::log10(level / 32768.0); }

int peak(const std::vector<int>& s, size_t from, size_t to) {
  int p = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

double rms(const std::vector<double>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

std::vector<double> asDoubles(const std::vector<int>& s) { return {s.begin(), s.end()}; }

int largestStep(const std::vector<int>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

// The clip through a second-order high-pass (Butterworth) at `cutoff` Hz.
std::vector<double> highPassed(const Clip& c, double cutoff) {
  const double w = 2 * kPi * cutoff / c.rate, alpha = std::sin(w) / std::sqrt(2.0), a0 = 1 + alpha;
  const double b0 = (1 + std::cos(w)) / 2 / a0, b1 = -(1 + std::cos(w)) / a0, a1 = -2 * std::cos(w) / a0,
               a2 = (1 - alpha) / a0;
  std::vector<double> out;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (int x : c.samples) {
    const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    out.push_back(y);
  }
  return out;
}

// The energy share of the strongest frequency of [from, to), in steps of 1 Hz from 100 Hz to
// 8 kHz (Goertzel), and that frequency.
struct Tone {
  double freq, share;
};
Tone strongestTone(const Clip& c, size_t from, size_t to) {
  double total = 0;
  for (size_t i = from; i < to; ++i) total += static_cast<double>(c.samples[i]) * c.samples[i];
  Tone best{0, 0};
  const double n = static_cast<double>(to - from);
  for (double f = 100; f <= 8000; f += 1) {
    const double k = 2 * std::cos(2 * kPi * f / c.rate);
    double s1 = 0, s2 = 0;
    for (size_t i = from; i < to; ++i) {
      const double s0 = c.samples[i] + k * s1 - s2;
      s2 = s1, s1 = s0;
    }
    const double power = (s1 * s1 + s2 * s2 - k * s1 * s2) * 2 / n;  // a sine's whole energy at its bin
    if (power / total > best.share) best = {f, power / total};
  }
  return best;
}

struct ClipCase {
  const char* name;
  double minSeconds, maxSeconds;
};

const ClipCase kClips[] = {
    {"music", 180, 240}, {"click", 0.01, 0.02}, {"pop", 0.05, 0.5},
    {"correct", 0.3, 1.5}, {"win", 1.0, 3.0}, {"error", 0.15, 0.6},
};

TEST(MusicPack, IndexListsEveryClip) {
  EXPECT_EQ(readFile(kPack + "/index.txt"), "music.ogg\nclick.wav\npop.wav\ncorrect.wav\nwin.wav\nerror.wav\n");
}

TEST(MusicPack, ClipsAreMonoPeakingNearMinusSixDecibels) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const Clip w = readClip(c.name);
    ASSERT_FALSE(w.samples.empty());
    EXPECT_EQ(w.channels, 1);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    EXPECT_GE(w.seconds(), c.minSeconds);
    EXPECT_LE(w.seconds(), c.maxSeconds);
    EXPECT_NEAR(dbfs(peak(w.samples, 0, w.samples.size())), -6.0, 1.0);  // never near clipping
  }
}

TEST(MusicPack, EffectsFadeInAndEndInSilence) {
  for (const ClipCase& c : kClips) {
    if (std::string(c.name) == "music") continue;
    SCOPED_TRACE(c.name);
    const Clip w = readClip(c.name);
    ASSERT_GT(w.samples.size(), 10u);
    // The first and last samples are silent: no click when a player starts or ends.
    EXPECT_LE(std::abs(w.samples.front()), 64);
    EXPECT_LE(std::abs(w.samples.back()), 64);
    // The onset is rounded: the first half millisecond stays well below the peak.
    EXPECT_LT(peak(w.samples, 0, w.rate / 2000), peak(w.samples, 0, w.samples.size()) / 2);
  }
}

TEST(MusicPack, EffectsKeepTheirLevelOnASmallSpeakerAndMatchEachOther) {
  double quietest = 0, loudest = -100;
  for (const ClipCase& c : kClips) {
    if (std::string(c.name) == "music") continue;
    SCOPED_TRACE(c.name);
    const Clip w = readClip(c.name);
    const std::vector<double> whole = asDoubles(w.samples), high = highPassed(w, 400);
    const double level = dbfs(rms(whole, 0, whole.size()));
    // A phone or laptop speaker gives next to nothing below 400 Hz: the clip must not lose its level there.
    EXPECT_GT(dbfs(rms(high, 0, high.size())), level - 3);
    quietest = std::min(quietest, level);
    loudest = std::max(loudest, level);
  }
  EXPECT_LT(loudest - quietest, 6) << "one effect far louder than another";
}

TEST(MusicPack, ClickIsATapNotATone) {
  const Clip click = readClip("click");
  const Tone tone = strongestTone(click, 0, click.samples.size());
  EXPECT_LT(tone.share, 0.35) << "a beep at " << tone.freq << " Hz";
}

TEST(MusicPack, ErrorIsTwoNotesFallingAMinorThirdInTheMiddleRange) {
  const Clip error = readClip("error");
  const Tone first = strongestTone(error, error.at(0.01), error.at(0.13));
  const Tone second = strongestTone(error, error.at(0.17), error.at(0.35));
  for (const Tone& t : {first, second}) {
    EXPECT_GT(t.freq, 450);
    EXPECT_LT(t.freq, 750);
    EXPECT_GT(t.share, 0.5) << "a note, not a noise, at " << t.freq << " Hz";
  }
  EXPECT_NEAR(12 * std::log2(first.freq / second.freq), 3.0, 0.4) << first.freq << " Hz, then " << second.freq << " Hz";
}

TEST(MusicPack, MusicDoesNotRepeatWithinItself) {
  const Clip w = readClip("music");
  const std::vector<double> s = asDoubles(w.samples);
  // Shifted by a section (48 s) or several, the piece is another piece: an exact repeat would
  // match itself sample for sample.
  for (double shift : {12.0, 24.0, 48.0, 96.0, 144.0}) {
    const size_t d = w.at(shift);
    if (d >= s.size()) continue;
    double product = 0, a = 0, b = 0;
    for (size_t i = 0; i + d < s.size(); ++i) {
      product += s[i] * s[i + d];
      a += s[i] * s[i];
      b += s[i + d] * s[i + d];
    }
    EXPECT_LT(product / std::sqrt(a * b), 0.9) << "repeats after " << shift << " s";
  }
}

TEST(MusicPack, MusicLoopsWithoutAStepOrAGap) {
  const Clip w = readClip("music");
  ASSERT_GT(w.samples.size(), 1000u);
  // Crossing from the last sample to the first is no larger a step than the music makes anyway.
  const int seam = std::abs(w.samples.front() - w.samples.back());
  EXPECT_LE(seam, largestStep(w.samples) / 4);
  // The notes ringing at the end carry on into the start, so neither side of the loop point
  // falls silent (a piece cut off at its end and faded in at its start would).
  const std::vector<double> s = asDoubles(w.samples);
  const size_t ms = static_cast<size_t>(w.rate) / 1000;
  EXPECT_GT(rms(s, 0, ms), 100);
  EXPECT_GT(rms(s, s.size() - ms, s.size()), 100);
}

}  // namespace

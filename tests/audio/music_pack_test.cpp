// The music pack the synthesiser writes into the build's data folder: every clip present, at the
// agreed level and length, starting and ending in silence, and the music looping without a step.
#include <gtest/gtest.h>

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

struct Wav {
  int rate = 0;
  int channels = 0;
  int bits = 0;
  std::vector<int> samples;
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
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

// Reads the canonical 44-byte-header PCM file the synthesiser writes.
Wav readWav(const std::string& path) {
  const std::string b = readFile(path);
  Wav w;
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 8, "WAVEfmt ") != 0) return w;
  w.channels = static_cast<int>(le(b, 22, 2));
  w.rate = static_cast<int>(le(b, 24, 4));
  w.bits = static_cast<int>(le(b, 34, 2));
  const size_t bytes = std::min<size_t>(le(b, 40, 4), b.size() - 44);
  for (size_t i = 0; i + 1 < bytes; i += 2) w.samples.push_back(static_cast<std::int16_t>(le(b, 44 + i, 2)));
  return w;
}

double dbfs(int sample) { return 20 * std::log10(std::abs(sample) / 32768.0); }

int peak(const std::vector<int>& s, size_t from, size_t to) {
  int p = 0;
  for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
  return p;
}

double rms(const std::vector<int>& s, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

int largestStep(const std::vector<int>& s) {
  int step = 0;
  for (size_t i = 1; i < s.size(); ++i) step = std::max(step, std::abs(s[i] - s[i - 1]));
  return step;
}

struct ClipCase {
  const char* name;
  double minSeconds, maxSeconds;
};

const ClipCase kClips[] = {
    {"music", 30, 90}, {"click", 0.01, 0.03}, {"pop", 0.05, 0.5},
    {"correct", 0.3, 1.5}, {"win", 1.0, 3.0}, {"error", 0.15, 0.6},
};

TEST(MusicPack, IndexListsEveryClip) {
  EXPECT_EQ(readFile(kPack + "/index.txt"), "music.wav\nclick.wav\npop.wav\ncorrect.wav\nwin.wav\nerror.wav\n");
}

TEST(MusicPack, ClipsAreSmallMonoPcmPeakingNearMinusSixDecibels) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.name);
    const Wav w = readWav(kPack + "/" + c.name + ".wav");
    ASSERT_FALSE(w.samples.empty());
    EXPECT_EQ(w.channels, 1);
    EXPECT_EQ(w.bits, 16);
    EXPECT_TRUE(w.rate == 22050 || w.rate == 44100) << w.rate;
    EXPECT_GE(w.seconds(), c.minSeconds);
    EXPECT_LE(w.seconds(), c.maxSeconds);
    const double top = dbfs(peak(w.samples, 0, w.samples.size()));
    EXPECT_NEAR(top, -6.0, 1.0);  // never near clipping
  }
}

TEST(MusicPack, EffectsFadeInAndEndInSilence) {
  for (const ClipCase& c : kClips) {
    if (std::string(c.name) == "music") continue;
    SCOPED_TRACE(c.name);
    const Wav w = readWav(kPack + "/" + c.name + ".wav");
    ASSERT_GT(w.samples.size(), 10u);
    // The first and last samples are silent: no click when a player starts or ends.
    EXPECT_LE(std::abs(w.samples.front()), 64);
    EXPECT_LE(std::abs(w.samples.back()), 64);
    // The onset is rounded: the first half millisecond stays well below the peak.
    EXPECT_LT(peak(w.samples, 0, w.rate / 2000), peak(w.samples, 0, w.samples.size()) / 2);
  }
}

TEST(MusicPack, MusicLoopsWithoutAStepOrAGap) {
  const Wav w = readWav(kPack + "/music.wav");
  ASSERT_GT(w.samples.size(), 1000u);
  // Crossing from the last sample to the first is no larger a step than the music makes anyway.
  const int seam = std::abs(w.samples.front() - w.samples.back());
  EXPECT_LE(seam, largestStep(w.samples) / 4);
  // The notes ringing at the end carry on into the start, so neither side of the loop point
  // falls silent (a piece cut off at its end and faded in at its start would).
  const size_t ms = static_cast<size_t>(w.rate) / 1000;
  EXPECT_GT(rms(w.samples, 0, ms), 100);
  EXPECT_GT(rms(w.samples, w.samples.size() - ms, w.samples.size()), 100);
}

}  // namespace

// The generator's searches against the plain transcription in reference_generator.h: same text,
// and for order 5 the same draws from the random source.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/magic_square_generator.h"
#include "generator/reference_generator.h"
#include "generator/scripted_sources.h"
#include "generator/seeded_random_source.h"

namespace {

using testing_sources::SourceGuard;

// Forwards to a seeded source and counts the draws.
class CountedSeeded : public platform::RandomSource {
 public:
  explicit CountedSeeded(std::uint64_t seed) : inner_(seed) {}
  int range(int lo, int hi) override {
    ++draws;
    return inner_.range(lo, hi);
  }
  int draws = 0;

 private:
  generator::SeededRandomSource inner_;
};

// The source is taken by value, so each call counts draws on its own copy. The guard is declared
// later and destroyed first, so the installed pointer is withdrawn before the copy it points to
// goes away.
template <class Source, class Search>
std::pair<std::string, int> runWith(Source source, Search search) {
  SourceGuard guard(source);
  std::string out = search();
  return {out, source.draws};
}

TEST(FastMatchesReference, Order3AndOrder4) {
  EXPECT_EQ(MagicSquareGenerator::getMagicSquare3(), reference::magicSquare3());
  // EXPECT_TRUE reports only that the texts differ; EXPECT_EQ would print both, at 7040 * 39
  // characters each.
  EXPECT_TRUE(MagicSquareGenerator::getMagicSquare4() == reference::magicSquare4());
}

TEST(FastMatchesReference, Order4DoesNotDependOnTheParityTest) {
  EXPECT_TRUE(reference::magicSquare4(/*parityTest=*/false) == MagicSquareGenerator::getMagicSquare4());
}

TEST(FastMatchesReference, Order5ScriptedSources) {
  using testing_sources::HighestSource;
  using testing_sources::LowestSource;
  EXPECT_EQ(runWith(LowestSource{}, MagicSquareGenerator::getSingleSquare5),
            runWith(LowestSource{}, reference::singleSquare5));
  EXPECT_EQ(runWith(HighestSource{}, MagicSquareGenerator::getSingleSquare5),
            runWith(HighestSource{}, reference::singleSquare5));
}

TEST(FastMatchesReference, Order5OverManySeeds) {
  int failures = 0;
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    const auto fast = runWith(CountedSeeded(seed), MagicSquareGenerator::getSingleSquare5);
    // A second source with the same seed replays the same numbers. Comparing the counts as well
    // catches a search that draws more or less often yet ends at the same square.
    const auto slow = runWith(CountedSeeded(seed), reference::singleSquare5);
    if (fast.second == slow.second && fast.first == slow.first) continue;
    ADD_FAILURE() << "seed " << seed << ": " << fast.first << " (" << fast.second << " draws) vs "
                  << slow.first << " (" << slow.second << " draws)";
    if (++failures == 5) break;
  }
}

TEST(FastMatchesReference, Order5WholeList) {
  // The 500 searches of a list share one source, so a single extra draw shifts the starting values
  // of the searches after it.
  const auto fast = runWith(CountedSeeded(77), MagicSquareGenerator::getMagicSquare5);
  const auto slow = runWith(CountedSeeded(77), reference::magicSquare5);
  EXPECT_EQ(fast.second, slow.second);
  EXPECT_EQ(fast.first.size(), slow.first.size());
  // This form of std::mismatch stops at the end of the shorter text, so a fast list that is a mere
  // prefix of the slow one passes here and is caught only by the size comparison above.
  const auto [f, s] = std::mismatch(fast.first.begin(), fast.first.end(), slow.first.begin(), slow.first.end());
  EXPECT_TRUE(f == fast.first.end()) << "first difference at character " << f - fast.first.begin();
}

}  // namespace

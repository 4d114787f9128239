// The private tests the searches are built from.
#include <gtest/gtest.h>

#include <numeric>

#include "generator/generator_probe.h"

namespace {

using Probe = MagicSquareGeneratorProbe;

TEST(GeneratorHelpers, FirstOrder3CellIsNeverADuplicate) {
  Probe probe;
  probe.cells3().fill(7);
  EXPECT_FALSE(probe.isDuplicate_3(0));
  EXPECT_TRUE(probe.isDuplicate_3(1));
}

TEST(GeneratorHelpers, ParityTestComparesOnlyItsListedPairs) {
  Probe probe;
  auto& s = probe.cells4();
  s.fill(1);  // every cell odd: each listed pair matches
  for (int i = 0; i < 16; ++i) {
    const bool listed = i == 2 || i == 4 || i == 6 || i == 8 || i == 10 || i == 12;
    EXPECT_EQ(probe.isOddEvenError_4(i), listed) << "i = " << i;
  }
  // Cell 12 is tested against column 1 (s[4], s[9]) and then row 1 (s[6], s[11]).
  struct Case {
    int s4, s9, s6, s11;
    bool error;
  } cases[] = {{1, 3, 2, 4, true}, {2, 4, 1, 3, true}, {1, 2, 3, 4, false}, {2, 4, 2, 4, false}};
  for (const Case& c : cases) {
    s[12] = 5;
    s[4] = c.s4, s[9] = c.s9, s[6] = c.s6, s[11] = c.s11;
    EXPECT_EQ(probe.isOddEvenError_4(12), c.error) << c.s4 << "," << c.s9 << " / " << c.s6 << "," << c.s11;
  }
}

TEST(GeneratorHelpers, Order5CellIsInvalidOutsideRangeOrWhenRepeated) {
  Probe probe;
  auto& s = probe.cells5();
  std::iota(s.begin(), s.end(), 1);
  struct Case {
    int value;
    bool invalid;
  } cases[] = {{0, true}, {1, true}, {20, true}, {25, false}, {26, true}};
  for (const Case& c : cases) {
    s[20] = c.value;  // cells 0..19 hold 1..20
    EXPECT_EQ(probe.isInvalidNumber_5(20), c.invalid) << "value " << c.value;
  }
}

}  // namespace

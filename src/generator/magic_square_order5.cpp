// The random order-5 search. It enters the loops in the same order as a plain loop over
// start..25 per cell with the tests of each step, so it makes the same draws and finds the same
// square, but takes each loop's feasible values from bit masks: free numbers, the values that
// keep a line's three known cells within 16..62 (what raise-or-leave admits), and the values
// whose computed partner is a free number of 1..25. The masks prove every test the plain loops
// make on a computed cell, so the computed cells are set without testing them again.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "generator/magic_square_generator.h"
#include "generator/square_record.h"
#include "generator/taken_numbers.h"

namespace {

using taken_numbers::bit;
using taken_numbers::Mask;

constexpr int kSum = 65;

constexpr Mask span(int lo, int hi) { return taken_numbers::span<25>(lo, hi); }

// Values v for which a line's three known cells, v and two adding up to `rest`, reach 16..62.
constexpr Mask threeCellRange(int rest) { return span(16 - rest, 62 - rest); }

// The sum p of two cells of a line, 65 less three numbers of 1..25, lies within -10..62.
constexpr int kLowestPairSum = -10;
constexpr int kHighestPairSum = 62;

// For each pair sum p, the values v other than p - v whose partner p - v lies within 1..25.
constexpr auto kPairRanges = [] {
  std::array<Mask, kHighestPairSum - kLowestPairSum + 1> ranges{};
  for (int p = kLowestPairSum; p <= kHighestPairSum; ++p) {
    const Mask self = p % 2 == 0 && p > 0 ? bit(p / 2) : 0;
    ranges[p - kLowestPairSum] = span(p - 25, p - 1) & ~self;
  }
  return ranges;
}();


}  // namespace

bool MagicSquareGenerator::isDuplicate_5(int index) const {
  for (int k = 0; k < index; ++k) {
    if (v_sqr5[k] == v_sqr5[index]) return true;
  }
  return false;
}

bool MagicSquareGenerator::isInvalidNumber_5(int index) const {
  return v_sqr5[index] < 1 || v_sqr5[index] > 25 || isDuplicate_5(index);
}

namespace generator {

// A search is a generator of its own: it fills its working cells v_sqr5 and runs the
// generator's tests on them. The comments write s[k] for cell k.
class Order5Search : MagicSquareGenerator {
 public:
  std::string run() { return step1() ? record() : std::string(); }

 private:
  // Runs `next` for every free candidate of loop cell k, ascending, until one finds a square.
  template <class Next>
  bool each(int k, Mask candidates, Next&& next) {
    for (Mask m = candidates & ~taken_.used; m != 0; m &= m - 1) {
      v_sqr5[k] = std::countr_zero(m);
      taken_.take(v_sqr5[k]);
      const bool found = next();
      taken_.release(v_sqr5[k]);
      if (found) return true;
    }
    return false;
  }

  // Runs `next` for every candidate v of loop cell k, ascending, with cell `partner` taking
  // p - v, for the values whose partner is a free number of 1..25 other than v itself.
  template <class Next>
  bool eachPair(int k, int partner, int p, Mask candidates, Next&& next) {
    return each(k, candidates & pairsTo(p), [&] { return computed(partner, p - v_sqr5[k], next); });
  }

  // Runs `next` after cell k takes `value`, which the caller's masks have proven free and in range.
  template <class Next>
  bool computed(int k, int value, Next&& next) {
    v_sqr5[k] = value;
    taken_.take(value);
    const bool found = next();
    taken_.release(value);
    return found;
  }


  // Values v of 1..25 whose partner p - v is a free number of 1..25 other than v itself.
  Mask pairsTo(int p) const {
    // Out of range sums have no pairs in the table; partnersOf keeps them defined.
    return taken_.partnersOf(p) & kPairRanges[p - kLowestPairSum];
  }

  // Values v for which the three cells a, b and partner p - v of a line add up to 16..62.
  Mask threeCellPartner(int a, int b, int p) const {
    const int known = v_sqr5[a] + v_sqr5[b] + p;
    return span(known - 62, known - 16);
  }

  static Mask drawnStart() { return span(getRandom(1, 25), 25); }

  // A start for the first of two cells that must add up to p.
  static Mask drawnPairStart(int p) {
    return span(p > 25 ? getRandom(p - 25, 25) : getRandom(1, p - 1), 25);
  }

  bool step1() { return each(0, drawnStart(), [&] { return step2(); }); }
  bool step2() { return each(1, drawnStart(), [&] { return step3(); }); }

  bool step3() {
    return each(2, drawnStart() & threeCellRange(v_sqr5[0] + v_sqr5[1]), [&] { return step4(); });
  }

  bool step4() {
    const int p = kSum - v_sqr5[0] - v_sqr5[1] - v_sqr5[2];
    return eachPair(3, 4, p, drawnPairStart(p), [&] { return step5(); });
  }

  bool step5() { return each(5, drawnStart(), [&] { return step6(); }); }

  bool step6() {
    return each(6, drawnStart() & threeCellRange(v_sqr5[0] + v_sqr5[5]), [&] { return step7(); });
  }

  bool step7() {
    const int p = kSum - v_sqr5[0] - v_sqr5[5] - v_sqr5[6];
    return eachPair(7, 8, p, drawnPairStart(p), [&] { return step8(); });
  }

  bool step8() {
    const Mask candidates =
        threeCellRange(v_sqr5[2] + v_sqr5[7]) & threeCellRange(v_sqr5[1] + v_sqr5[5]);
    return each(9, candidates, [&] { return step9(); });
  }

  bool step9() {
    const int p = kSum - v_sqr5[1] - v_sqr5[9] - v_sqr5[5];
    return eachPair(10, 11, p, threeCellRange(v_sqr5[3] + v_sqr5[6]), [&] { return step10(); });
  }

  bool step10() {
    const int p = kSum - v_sqr5[9] - v_sqr5[2] - v_sqr5[7];
    return eachPair(12, 13, p, threeCellRange(v_sqr5[4] + v_sqr5[8]), [&] { return step11(); });
  }

  // s[14] closes row 4 (with s[16]) and column 3 (with s[15]); equal sums would make the two
  // partners equal.
  bool step11() {
    const int row4 = kSum - v_sqr5[8] - v_sqr5[12] - v_sqr5[4];
    const int column3 = kSum - v_sqr5[3] - v_sqr5[6] - v_sqr5[10];
    if (row4 == column3) return false;
    const Mask candidates = pairsTo(row4) & pairsTo(column3) & threeCellPartner(13, 0, column3) &
                            threeCellPartner(11, 0, row4);
    return each(14, candidates, [&] {
      return computed(15, column3 - v_sqr5[14],
                      [&] { return computed(16, row4 - v_sqr5[14], [&] { return step12(); }); });
    });
  }

  bool step12() {
    const int p = kSum - v_sqr5[11] - v_sqr5[0] - v_sqr5[16];
    const Mask candidates = threeCellRange(v_sqr5[2] + v_sqr5[6]) & threeCellPartner(3, 7, p);
    return eachPair(17, 18, p, candidates, [&] { return step13(); });
  }

  bool step13() {
    const int p = kSum - v_sqr5[13] - v_sqr5[0] - v_sqr5[15];
    const Mask candidates = threeCellRange(v_sqr5[1] + v_sqr5[8]) & threeCellPartner(5, 4, p);
    return eachPair(19, 20, p, candidates, [&] { return step14(); });
  }

  // s[21] closes column 0 (with s[23]) and row 1 (with s[22]); s[24] then closes row 3.
  bool step14() {
    const int column0 = kSum - v_sqr5[1] - v_sqr5[8] - v_sqr5[19];
    const int row1 = kSum - v_sqr5[2] - v_sqr5[17] - v_sqr5[6];
    if (column0 == row1) return false;
    return each(21, pairsTo(column0) & pairsTo(row1), [&] {
      return computed(22, row1 - v_sqr5[21], [&] {
        return computed(23, column0 - v_sqr5[21], [&] {
          // The last cell is rare enough to take the plain validity test.
          v_sqr5[24] = kSum - v_sqr5[23] - v_sqr5[7] - v_sqr5[18] - v_sqr5[3];
          return !isInvalidNumber_5(24);
        });
      });
    });
  }

  std::string record() const {
    std::string out;
    appendRecord(
        out, {v_sqr5[1],  v_sqr5[9],  v_sqr5[11], v_sqr5[10], v_sqr5[5],  v_sqr5[21], v_sqr5[2],
              v_sqr5[17], v_sqr5[6],  v_sqr5[22], v_sqr5[19], v_sqr5[13], v_sqr5[0],  v_sqr5[15],
              v_sqr5[20], v_sqr5[23], v_sqr5[7],  v_sqr5[18], v_sqr5[3],  v_sqr5[24], v_sqr5[8],
              v_sqr5[12], v_sqr5[16], v_sqr5[14], v_sqr5[4]});
    return out;
  }

  taken_numbers::TakenNumbers<25> taken_;
};

}  // namespace generator

std::string MagicSquareGenerator::getSingleSquare5() { return generator::Order5Search().run(); }

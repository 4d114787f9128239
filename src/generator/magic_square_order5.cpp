// The random order-5 search. It enters the loops in the same order as a plain loop over
// start..25 per cell with the tests of each step, so it makes the same draws and finds the same
// square, but takes each loop's feasible values from bit masks: free numbers, the values that
// keep a line's three known cells within 16..62 (what raise-or-leave admits), and the values
// whose computed partner stays within 1..25.
#include <algorithm>
#include <bit>
#include <cstdint>

#include "generator/magic_square_generator.h"
#include "generator/square_record.h"

namespace {

using Mask = std::uint32_t;

constexpr int kSum = 65;

constexpr Mask bit(int v) { return Mask{1} << v; }

// The numbers lo..hi, clipped to 1..25.
constexpr Mask span(int lo, int hi) {
  lo = std::max(lo, 1);
  hi = std::min(hi, 25);
  return lo > hi ? 0 : (Mask{2} << hi) - (Mask{1} << lo);
}

// Values v for which a line's three known cells, v and two adding up to `rest`, reach 16..62.
constexpr Mask threeCellRange(int rest) { return span(16 - rest, 62 - rest); }

// Values v whose partner p - v in the same line lies within 1..25.
constexpr Mask pairRange(int p) { return span(p - 25, p - 1); }

// Bit 31 - v for each number v, so that shifting by p - 31 brings v's partner p - v to its bit.
constexpr Mask mirrored(int v) { return Mask{1} << (31 - v); }
constexpr Mask kMirroredNumbers = span(1, 25) << 5;  // bits 6..30: the numbers 25..1

// The smallest number whose partner towards the pair sum p is at most 25.
constexpr int low(int p) { return p < 26 ? 1 : p - 25; }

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

int MagicSquareGenerator::getInvalidNumbers_5(int a, int b, int c) const {
  // Two different missing numbers of 1..25 add up to 3..49, so the three known ones need 16..62.
  const int t = v_sqr5[a] + v_sqr5[b] + v_sqr5[c];
  if (t < 16) return t - 16;
  if (t > 62) return t - 62;
  return 0;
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
    for (Mask m = candidates & ~used_; m != 0; m &= m - 1) {
      v_sqr5[k] = std::countr_zero(m);
      take(v_sqr5[k]);
      const bool found = next();
      release(v_sqr5[k]);
      if (found) return true;
    }
    return false;
  }

  // Runs `next` when the computed cell k gets a free number within 1..25.
  template <class Next>
  bool computed(int k, int value, Next&& next) {
    if (value < 1 || value > 25 || (used_ & bit(value)) != 0) return false;
    v_sqr5[k] = value;
    take(value);
    const bool found = next();
    release(value);
    return found;
  }

  void take(int v) {
    used_ |= bit(v);
    mirroredUsed_ |= mirrored(v);
  }

  void release(int v) {
    used_ &= ~bit(v);
    mirroredUsed_ &= ~mirrored(v);
  }

  // Values v whose partner p - v is a free number; bits above 25 are cleared by the callers.
  Mask freePartners(int p) const {
    const Mask free = kMirroredNumbers & ~mirroredUsed_;
    return p >= 31 ? free << (p - 31) : free >> (31 - p);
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
    return each(3, drawnPairStart(p) & pairRange(p),
                [&] { return computed(4, p - v_sqr5[3], [&] { return step5(); }); });
  }

  bool step5() { return each(5, drawnStart(), [&] { return step6(); }); }

  bool step6() {
    return each(6, drawnStart() & threeCellRange(v_sqr5[0] + v_sqr5[5]), [&] { return step7(); });
  }

  bool step7() {
    const int p = kSum - v_sqr5[0] - v_sqr5[5] - v_sqr5[6];
    return each(7, drawnPairStart(p) & pairRange(p),
                [&] { return computed(8, p - v_sqr5[7], [&] { return step8(); }); });
  }

  bool step8() {
    const Mask candidates =
        threeCellRange(v_sqr5[2] + v_sqr5[7]) & threeCellRange(v_sqr5[1] + v_sqr5[5]);
    return each(9, candidates, [&] { return step9(); });
  }

  bool step9() {
    const int p = kSum - v_sqr5[1] - v_sqr5[9] - v_sqr5[5];
    const Mask candidates =
        span(low(p), 25) & threeCellRange(v_sqr5[3] + v_sqr5[6]) & pairRange(p) & freePartners(p);
    return each(10, candidates,
                [&] { return computed(11, p - v_sqr5[10], [&] { return step10(); }); });
  }

  bool step10() {
    const int p = kSum - v_sqr5[9] - v_sqr5[2] - v_sqr5[7];
    const Mask candidates =
        span(low(p), 25) & threeCellRange(v_sqr5[4] + v_sqr5[8]) & pairRange(p) & freePartners(p);
    return each(12, candidates,
                [&] { return computed(13, p - v_sqr5[12], [&] { return step11(); }); });
  }

  // s[14] closes row 4 (with s[16]) and column 3 (with s[15]).
  bool step11() {
    const int row4 = kSum - v_sqr5[8] - v_sqr5[12] - v_sqr5[4];
    const int column3 = kSum - v_sqr5[3] - v_sqr5[6] - v_sqr5[10];
    const Mask candidates = span(low(std::max(row4, column3)), 25) & pairRange(row4) &
                            pairRange(column3) & freePartners(row4) & freePartners(column3) &
                            threeCellPartner(13, 0, column3) & threeCellPartner(11, 0, row4);
    return each(14, candidates, [&] {
      return computed(15, column3 - v_sqr5[14], [&] {
        if (getInvalidNumbers_5(13, 0, 15) != 0) return false;
        return computed(16, row4 - v_sqr5[14], [&] {
          return getInvalidNumbers_5(11, 0, 16) == 0 && step12();
        });
      });
    });
  }

  bool step12() {
    const int p = kSum - v_sqr5[11] - v_sqr5[0] - v_sqr5[16];
    const Mask candidates = span(low(p), 25) & threeCellRange(v_sqr5[2] + v_sqr5[6]) &
                            pairRange(p) & freePartners(p) & threeCellPartner(3, 7, p);
    return each(17, candidates, [&] {
      return computed(18, p - v_sqr5[17],
                      [&] { return getInvalidNumbers_5(3, 18, 7) == 0 && step13(); });
    });
  }

  bool step13() {
    const int p = kSum - v_sqr5[13] - v_sqr5[0] - v_sqr5[15];
    const Mask candidates = span(low(p), 25) & threeCellRange(v_sqr5[1] + v_sqr5[8]) &
                            pairRange(p) & freePartners(p) & threeCellPartner(5, 4, p);
    return each(19, candidates, [&] {
      return computed(20, p - v_sqr5[19],
                      [&] { return getInvalidNumbers_5(20, 5, 4) == 0 && step14(); });
    });
  }

  // s[21] closes column 0 (with s[23]) and row 1 (with s[22]); s[24] then closes row 3.
  bool step14() {
    const int column0 = kSum - v_sqr5[1] - v_sqr5[8] - v_sqr5[19];
    const int row1 = kSum - v_sqr5[2] - v_sqr5[17] - v_sqr5[6];
    const Mask candidates = span(low(std::max(column0, row1)), 25) & pairRange(column0) &
                            pairRange(row1) & freePartners(column0) & freePartners(row1);
    return each(21, candidates, [&] {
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

  Mask used_ = 0;
  Mask mirroredUsed_ = 0;
};

}  // namespace generator

std::string MagicSquareGenerator::getSingleSquare5() { return generator::Order5Search().run(); }

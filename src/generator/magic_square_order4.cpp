// The order-4 search. It appends the same squares in the same order as a plain loop over 1..16
// per cell with the tests of each step, but takes each loop's feasible values from bit masks
// (free numbers, the parity the line still allows, the range that keeps the line's last cell
// within 1..16, a free partner for the computed cell) instead of trying all sixteen, and drops
// early the values for which the four centre cells can no longer close their lines. Only values
// that cannot lead to a square are skipped, so the output stays the same.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "generator/magic_square_generator.h"
#include "generator/square_record.h"
#include "generator/taken_numbers.h"

namespace {

using taken_numbers::bit;
using taken_numbers::Mask;

constexpr int kSum = 34;
constexpr int kSquareCount = 7040;
constexpr int kRecordLength = 39;
constexpr Mask kOdd = 0xAAAA;     // 1, 3, ..., 15
constexpr Mask kEven = 0x15554;   // 2, 4, ..., 16

constexpr Mask span(int lo, int hi) { return taken_numbers::span<16>(lo, hi); }


// Three cells of a line must add up to 18..33 so that the fourth is 34 - sum within 1..16.
constexpr bool inRange(int sum) { return sum >= 18 && sum <= 33; }

// The values v that bring a line whose two other known cells add up to `rest` into range.
constexpr Mask lineRange(int rest) { return span(18 - rest, 33 - rest); }

}  // namespace

bool MagicSquareGenerator::isDuplicate_4(int index) const {
  for (int k = 0; k < index; ++k) {
    if (v_sqr4[k] == v_sqr4[index]) return true;
  }
  return false;
}

bool MagicSquareGenerator::isOddEvenError_4(int i) const {
  const auto& s = v_sqr4;
  auto sameParity = [&](int a, int b) { return s[i] % 2 == s[a] % 2 && s[i] % 2 == s[b] % 2; };
  switch (i) {
    case 2:
    case 4: return sameParity(0, 1);
    case 6: return sameParity(1, 2);
    case 8: return sameParity(2, 3);
    case 10: return sameParity(0, 3);
    case 12: return sameParity(4, 9) || sameParity(6, 11);
    default: return false;
  }
}

namespace generator {

// A search is a generator of its own: it fills its working cells v_sqr4 and runs the
// generator's tests on them. The comments write s[k] for cell k.
class Order4Search : MagicSquareGenerator {
 public:
  using Square = std::array<int, 16>;  // board order

  // The squares whose top-left corner is 1..8, in the order of the search.
  static std::vector<Square> lowerHalf() {
    Order4Search search;
    search.each(0, span(1, 8), [&] { search.corners(); });
    return std::move(search.found_);
  }

 private:
  // Runs `next` for every free candidate of loop cell k, in ascending order.
  template <class Next>
  void each(int k, Mask candidates, Next&& next) {
    for (Mask m = candidates & ~taken_.used; m != 0; m &= m - 1) {
      v_sqr4[k] = std::countr_zero(m);
      taken_.take(v_sqr4[k]);
      next();
      taken_.release(v_sqr4[k]);
    }
  }

  // Runs `next` when the computed cell k gets a free number within 1..16.
  template <class Next>
  void computed(int k, int value, Next&& next) {
    if (value < 1 || value > 16 || (taken_.used & bit(value)) != 0) return;
    v_sqr4[k] = value;
    taken_.take(value);
    next();
    taken_.release(value);
  }


  // The parities cell i may take; the parity test looks only at the parity of s[i].
  Mask parityAllowed(int i) {
    Mask allowed = 0;
    v_sqr4[i] = 1;
    if (!isOddEvenError_4(i)) allowed |= kOdd;
    v_sqr4[i] = 2;
    if (!isOddEvenError_4(i)) allowed |= kEven;
    return allowed;
  }

  void corners() {
    each(1, span(1, 16), [&] {
      each(2,
           lineRange(v_sqr4[0] + v_sqr4[1]) & parityAllowed(2) &
               taken_.partnersOf(kSum - v_sqr4[0] - v_sqr4[1]),
           [&] { computed(3, kSum - v_sqr4[0] - v_sqr4[1] - v_sqr4[2], [&] { row0(); }); });
    });
  }

  void row0() {
    each(4,
         lineRange(v_sqr4[0] + v_sqr4[1]) & parityAllowed(4) &
             taken_.partnersOf(kSum - v_sqr4[0] - v_sqr4[1]),
         [&] { computed(5, kSum - v_sqr4[0] - v_sqr4[1] - v_sqr4[4], [&] { column3(); }); });
  }

  void column3() {
    each(6,
         lineRange(v_sqr4[1] + v_sqr4[2]) & parityAllowed(6) &
             taken_.partnersOf(kSum - v_sqr4[1] - v_sqr4[2]),
         [&] { computed(7, kSum - v_sqr4[1] - v_sqr4[2] - v_sqr4[6], [&] { row3(); }); });
  }

  // The values of s[8] for which the centre can still close, not yet counting the cells still
  // to come: the main diagonal's s[12] + s[14] and the anti-diagonal's s[13] + s[15] must be
  // pairs of free numbers, and column 1 then ties s[8] to them:
  // s[12] + s[15] = 34 - s[4] - s[9] = s[2] + s[3] + s[8] - s[4].
  Mask eightsWithCentre() const {
    const Mask free = span(1, 16) & ~taken_.used;
    Mask twelves = free & taken_.partnersOf(kSum - v_sqr4[0] - v_sqr4[2]);
    const std::uint64_t fifteens = free & taken_.partnersOf(kSum - v_sqr4[1] - v_sqr4[3]);
    std::uint64_t column1 = 0;  // the possible sums s[12] + s[15]
    for (; twelves != 0; twelves &= twelves - 1) column1 |= fifteens << std::countr_zero(twelves);
    const int shift = v_sqr4[4] - v_sqr4[2] - v_sqr4[3];  // s[8] minus that sum
    const std::uint64_t eights = shift >= 0 ? column1 << shift : column1 >> -shift;
    return static_cast<Mask>(eights) & span(1, 16);
  }

  void row3() {
    each(8,
         lineRange(v_sqr4[2] + v_sqr4[3]) & parityAllowed(8) &
             taken_.partnersOf(kSum - v_sqr4[2] - v_sqr4[3]) & eightsWithCentre(),
         [&] { computed(9, kSum - v_sqr4[2] - v_sqr4[3] - v_sqr4[8], [&] { column0(); }); });
  }

  void column0() {
    const Mask tens = lineRange(v_sqr4[0] + v_sqr4[3]) & parityAllowed(10) &
                      taken_.partnersOf(kSum - v_sqr4[0] - v_sqr4[3]) & ~taken_.used;
    if (tens == 0) return;
    each(10, tens & tensWithCentre(),
         [&] { computed(11, kSum - v_sqr4[0] - v_sqr4[3] - v_sqr4[10], [&] { centre(); }); });
  }

  // The values of s[10] for which the centre can still close: once s[12] is chosen, the main
  // diagonal gives s[14], column 1 gives s[15], the anti-diagonal s[13] and row 2 s[10], and
  // the first three must be free. All candidates for s[12] are tested at once on bit masks.
  Mask tensWithCentre() const {
    const int diagonal = kSum - v_sqr4[0] - v_sqr4[2];  // s[12] + s[14]
    const int column1 = kSum - v_sqr4[4] - v_sqr4[9];   // s[12] + s[15]
    const int anti = kSum - v_sqr4[1] - v_sqr4[3];      // s[13] + s[15]
    const Mask free = span(1, 16) & ~taken_.used;
    const int step = anti - column1;  // s[13] - s[12]
    const Mask thirteens = step >= 0 ? free >> step : free << -step;
    Mask centres = free & taken_.partnersOf(diagonal) & taken_.partnersOf(column1) & thirteens;
    const int base = kSum - v_sqr4[7] - column1 - diagonal;  // s[10] - 2 s[12], from row 2
    Mask tens = 0;
    for (; centres != 0; centres &= centres - 1) {
      const int ten = 2 * std::countr_zero(centres) + base;
      tens |= span(ten, ten);
    }
    return tens;
  }

  // The main diagonal, column 1 and row 2 leave one value for s[12]:
  // 2 s[12] = s[10] + s[7] + (34 - s[4] - s[9]) + (34 - s[0] - s[2]) - 34.
  Mask centreAllowed() const {
    const int twice = v_sqr4[10] + v_sqr4[7] + kSum - v_sqr4[4] - v_sqr4[9] - v_sqr4[0] - v_sqr4[2];
    return twice % 2 == 0 ? span(twice / 2, twice / 2) : 0;
  }

  // Row 1 and column 1 bound s[12]; s[13], s[14] and s[15] follow from their lines.
  void centre() {
    const Mask candidates = centreAllowed() & lineRange(v_sqr4[11] + v_sqr4[6]) &
                            lineRange(v_sqr4[4] + v_sqr4[9]) & parityAllowed(12);
    each(12, candidates, [&] {
      computed(13, kSum - v_sqr4[11] - v_sqr4[12] - v_sqr4[6], [&] {
        if (!inRange(v_sqr4[5] + v_sqr4[13] + v_sqr4[8]) ||
            !inRange(v_sqr4[1] + v_sqr4[13] + v_sqr4[3]))
          return;
        computed(14, kSum - v_sqr4[8] - v_sqr4[13] - v_sqr4[5], [&] {
          if (!inRange(v_sqr4[7] + v_sqr4[14] + v_sqr4[10]) ||
              v_sqr4[0] + v_sqr4[12] + v_sqr4[14] + v_sqr4[2] != kSum)
            return;
          finish();
        });
      });
    });
  }

  // The last cell is rare enough to take the plain duplicate test.
  void finish() {
    v_sqr4[15] = kSum - v_sqr4[7] - v_sqr4[14] - v_sqr4[10];
    if (isDuplicate_4(15)) return;
    if (v_sqr4[4] + v_sqr4[12] + v_sqr4[15] + v_sqr4[9] != kSum ||
        v_sqr4[1] + v_sqr4[3] + v_sqr4[13] + v_sqr4[15] != kSum)
      return;
    found_.push_back({v_sqr4[0], v_sqr4[4], v_sqr4[5], v_sqr4[1], v_sqr4[11], v_sqr4[12],
                      v_sqr4[13], v_sqr4[6], v_sqr4[10], v_sqr4[15], v_sqr4[14], v_sqr4[7],
                      v_sqr4[3], v_sqr4[9], v_sqr4[8], v_sqr4[2]});
  }

  std::vector<Square> found_;
  taken_numbers::TakenNumbers<16> taken_;
};

}  // namespace generator

// 17 - x maps every square to a square and reverses the order of the search, whose loops all
// ascend: the squares with corner 17 - c are those with corner c, complemented and in reverse.
std::string MagicSquareGenerator::getMagicSquare4() {
  const auto lower = generator::Order4Search::lowerHalf();
  std::string result;
  result.reserve(kSquareCount * kRecordLength);
  for (const auto& square : lower) generator::appendRecord(result, square);
  for (auto square = lower.rbegin(); square != lower.rend(); ++square) {
    std::array<int, 16> complement;
    std::transform(square->begin(), square->end(), complement.begin(), [](int x) { return 17 - x; });
    generator::appendRecord(result, complement);
  }
  return result;
}

// A plain transcription of the three searches: every loop tries every value and every test is
// written out as stated. The fast generator must match it byte for byte.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "platform/core/random.h"
#include "platform/core/text.h"

namespace reference {

// Builds magic squares by filling s[0], s[1] and so on in search order, which is not board order;
// each record maps the cells back to rows. Cells that complete a line are computed from its sum,
// and the rest are tried in rising order. Orders 3 and 4 collect every square found, while order 5
// starts from random draws and stops at its first success. Comparing bytes therefore also compares
// the order of the search and, for order 5, the order of the random draws.
inline std::string formatRecord(const char* pattern, std::initializer_list<int> numbers) {
  std::vector<std::string> args;
  for (int n : numbers) args.push_back(std::to_string(n));
  return platform::text::format(pattern, args);
}

template <size_t N>
bool isDuplicate(const std::array<int, N>& s, int index) {
  // Only cells before index are compared, so values left in later cells by an abandoned branch do
  // no harm.
  for (int k = 0; k < index; ++k) {
    if (s[k] == s[index]) return true;
  }
  return false;
}

// ---- order 3

inline std::string magicSquare3() {
  std::array<int, 9> s{};
  auto valid = [&](int k) { return s[k] >= 1 && s[k] <= 9 && !isDuplicate(s, k); };
  std::string result;
  // The centre of an order-3 magic square is always 5, a third of the line sum 15.
  s[0] = 5;
  for (s[1] = 1; s[1] <= 9; ++s[1]) {
    if (s[1] == s[0]) continue;
    // Opposite corner on the diagonal. With s[1] = 2 this is 8; s[3] = 4 then gives 6, 9, 3, 1 and
    // 7 for s[4] to s[8], and the record 2,9,4,7,5,3,6,1,8.
    s[2] = 15 - s[1] - s[0];
    if (!valid(2)) continue;
    for (s[3] = 1; s[3] <= 9; ++s[3]) {
      if (s[3] == s[0] || s[3] == s[1] || s[3] == s[2]) continue;
      s[4] = 15 - s[3] - s[0];
      if (!valid(4)) continue;
      s[5] = 15 - s[1] - s[3];
      if (!valid(5)) continue;
      s[6] = 15 - s[3] - s[2];
      if (!valid(6)) continue;
      s[7] = 15 - s[4] - s[2];
      if (!valid(7)) continue;
      s[8] = 15 - s[4] - s[1];
      if (!valid(8)) continue;
      // The middle row and column need no test: the two diagonals and the four sides already force
      // them to 15.
      result += formatRecord("{0},{1},{2},{3},{4},{5},{6},{7},{8};",
                             {s[1], s[5], s[3], s[8], s[0], s[6], s[4], s[7], s[2]});
    }
  }
  return result;
}

// ---- order 4

inline bool oddEvenError4(const std::array<int, 16>& s, int i) {
  // A line sums to 34, which is even, so three cells of one parity force the fourth to the same
  // parity. The test thus rejects a line wholly odd or wholly even before its last cell is known.
  auto same = [&](int a, int b) { return s[i] % 2 == s[a] % 2 && s[i] % 2 == s[b] % 2; };
  switch (i) {
    case 2: return same(0, 1);
    case 4: return same(0, 1);
    case 6: return same(1, 2);
    case 8: return same(2, 3);
    case 10: return same(0, 3);
    case 12: return same(4, 9) || same(6, 11);
    default: return false;
  }
}

// `parityTest` false drops the parity test, which must change nothing.
inline std::string magicSquare4(bool parityTest = true) {
  std::array<int, 16> s{};
  auto dup = [&](int k) { return isDuplicate(s, k); };
  auto parity = [&](int k) { return parityTest && oddEvenError4(s, k); };
  // Three cells must leave 1 to 16 for the fourth: a sum of 17 would need 17, and 34 would need 0.
  // For s[13], s[14] and s[15] this is the only range check, so it must come before they are used.
  auto in = [](int sum) { return sum >= 18 && sum <= 33; };
  auto inBounds = [](int v) { return v >= 1 && v <= 16; };
  std::string result;
  for (s[0] = 1; s[0] <= 16; ++s[0]) {
    for (s[1] = 1; s[1] <= 16; ++s[1]) {
      if (dup(1)) continue;
      for (s[2] = 1; s[2] <= 16; ++s[2]) {
        if (dup(2) || parity(2) || !in(s[0] + s[1] + s[2])) continue;
        // The four corners of an order-4 magic square also sum to 34, so fixing the last corner
        // this way loses no square. Corners 1, 2 and 15 give 16.
        s[3] = 34 - s[0] - s[1] - s[2];
        if (!inBounds(s[3]) || dup(3)) continue;
        for (s[4] = 1; s[4] <= 16; ++s[4]) {
          if (dup(4) || parity(4) || !in(s[0] + s[1] + s[4])) continue;
          s[5] = 34 - s[0] - s[1] - s[4];
          if (!inBounds(s[5]) || dup(5)) continue;
          for (s[6] = 1; s[6] <= 16; ++s[6]) {
            if (dup(6) || parity(6) || !in(s[1] + s[2] + s[6])) continue;
            s[7] = 34 - s[1] - s[2] - s[6];
            if (!inBounds(s[7]) || dup(7)) continue;
            for (s[8] = 1; s[8] <= 16; ++s[8]) {
              if (dup(8) || parity(8) || !in(s[2] + s[3] + s[8])) continue;
              s[9] = 34 - s[2] - s[3] - s[8];
              if (!inBounds(s[9]) || dup(9)) continue;
              for (s[10] = 1; s[10] <= 16; ++s[10]) {
                if (dup(10) || parity(10) || !in(s[0] + s[3] + s[10])) continue;
                s[11] = 34 - s[0] - s[3] - s[10];
                if (!inBounds(s[11]) || dup(11)) continue;
                for (s[12] = 1; s[12] <= 16; ++s[12]) {
                  if (dup(12) || parity(12)) continue;
                  if (!in(s[11] + s[12] + s[6]) || !in(s[4] + s[12] + s[9])) continue;
                  s[13] = 34 - s[11] - s[12] - s[6];
                  if (dup(13)) continue;
                  // The first sum bounds s[14], computed next; the second looks ahead to s[15] on
                  // the other diagonal.
                  if (!in(s[5] + s[13] + s[8]) || !in(s[1] + s[13] + s[3])) continue;
                  s[14] = 34 - s[8] - s[13] - s[5];
                  if (dup(14)) continue;
                  if (!in(s[7] + s[14] + s[10]) || s[0] + s[12] + s[14] + s[2] != 34) continue;
                  s[15] = 34 - s[7] - s[14] - s[10];
                  if (dup(15)) continue;
                  // This column and the diagonal below were only bounded so far; the other lines
                  // had a cell computed from them or were tested above.
                  if (s[4] + s[12] + s[15] + s[9] != 34) continue;
                  if (s[1] + s[3] + s[13] + s[15] != 34) continue;
                  result += formatRecord(
                      "{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13},{14},{15};",
                      {s[0], s[4], s[5], s[1], s[11], s[12], s[13], s[6], s[10], s[15], s[14],
                       s[7], s[3], s[9], s[8], s[2]});
                }
              }
            }
          }
        }
      }
    }
  }
  return result;
}

// ---- order 5

class Search5 {
 public:
  std::string run() {
    // The climb ends at 25 without wrapping round, so values below the draw are not tried here. If
    // nothing fits, the result is an empty string.
    for (s[0] = draw(1, 25); s[0] <= 25; ++s[0]) {
      if (step2()) return record();
    }
    return "";
  }

 private:
  // Carry goes on with the value as it now stands, Next tries the following one, and Leave ends
  // the loop, since larger values only push the sum further over.
  enum class Raise { Carry, Next, Leave };

  // The upper bound is exclusive, so draw(1, 25) gives 1 to 24 and 25 is reached only by climbing.
  static int draw(int lo, int hi) { return platform::randomRange(lo, hi); }
  bool dup(int k) const { return isDuplicate(s, k); }
  bool bad(int k) const { return s[k] < 1 || s[k] > 25 || dup(k); }
  // With three cells of a line set, the other two can add 3 (1 + 2) to 49 (24 + 25), so the three
  // must sum to 16 to 62. The result is how far they miss: 12 gives -4, 64 gives 2, and a fitting
  // sum gives 0.
  int g(int a, int b, int c) const {
    int t = s[a] + s[b] + s[c];
    return t < 16 ? t - 16 : (t >= 63 ? t - 62 : 0);
  }
  // Smallest value for one of two cells that must add up to p, as its partner is at most 25: p =
  // 30 gives 5.
  static int low(int p) { return p < 26 ? 1 : p - 25; }
  // The g test made beforehand keeps p within 3 to 49, so neither range is empty: p = 3 draws from
  // 1 alone, p = 49 from 24 alone.
  static int rnd(int p) { return p > 25 ? draw(p - 25, 25) : draw(1, p - 1); }

  Raise raiseOrLeave(int k, int a, int b, int c) {
    int u = g(a, b, c);
    if (u < 0) {
      // Jumps straight to the least value that fits by moving the caller's loop variable. Cells 1,
      // 2 and 4 sum to 7, so the 4 becomes 13. The jump may land on a used number or pass 25,
      // hence the new check.
      s[k] -= u;
      return bad(k) ? Raise::Next : Raise::Carry;
    }
    return u > 0 ? Raise::Leave : Raise::Carry;
  }

  // Each step fills its cells and calls the next; false sends the caller on to its next value, and
  // true passes up with s complete. A step that draws does so each time it is entered, so the
  // number of draws depends on the path.
  bool step2() {
    for (s[1] = draw(1, 25); s[1] <= 25; ++s[1]) {
      if (dup(1)) continue;
      if (step3()) return true;
    }
    return false;
  }
  bool step3() {
    for (s[2] = draw(1, 25); s[2] <= 25; ++s[2]) {
      if (dup(2)) continue;
      Raise r = raiseOrLeave(2, 0, 1, 2);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      if (step4()) return true;
    }
    return false;
  }
  bool step4() {
    for (s[3] = rnd(65 - s[0] - s[1] - s[2]); s[3] <= 25; ++s[3]) {
      if (dup(3)) continue;
      s[4] = 65 - s[0] - s[1] - s[2] - s[3];
      if (!bad(4) && step5()) return true;
    }
    return false;
  }
  bool step5() {
    for (s[5] = draw(1, 25); s[5] <= 25; ++s[5]) {
      if (!dup(5) && step6()) return true;
    }
    return false;
  }
  bool step6() {
    for (s[6] = draw(1, 25); s[6] <= 25; ++s[6]) {
      if (dup(6)) continue;
      Raise r = raiseOrLeave(6, 0, 5, 6);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      if (step7()) return true;
    }
    return false;
  }
  bool step7() {
    for (s[7] = rnd(65 - s[0] - s[5] - s[6]); s[7] <= 25; ++s[7]) {
      if (dup(7)) continue;
      s[8] = 65 - s[0] - s[5] - s[6] - s[7];
      if (!bad(8) && step8()) return true;
    }
    return false;
  }
  bool step8() {
    // From here on no step draws: the loops start from the lowest useful value, so the rest
    // follows from the cells already set.
    for (s[9] = 1; s[9] <= 25; ++s[9]) {
      if (dup(9)) continue;
      Raise r = raiseOrLeave(9, 2, 7, 9);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      r = raiseOrLeave(9, 1, 5, 9);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      if (step9()) return true;
    }
    return false;
  }
  bool step9() {
    for (s[10] = low(65 - s[1] - s[9] - s[5]); s[10] <= 25; ++s[10]) {
      if (dup(10)) continue;
      Raise r = raiseOrLeave(10, 10, 3, 6);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      // Must follow the raise, which may have changed s[10].
      s[11] = 65 - s[1] - s[9] - s[10] - s[5];
      if (bad(11)) continue;
      if (step10()) return true;
    }
    return false;
  }
  bool step10() {
    for (s[12] = low(65 - s[9] - s[2] - s[7]); s[12] <= 25; ++s[12]) {
      if (dup(12)) continue;
      Raise r = raiseOrLeave(12, 4, 8, 12);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      s[13] = 65 - s[9] - s[2] - s[7] - s[12];
      if (bad(13)) continue;
      if (step11()) return true;
    }
    return false;
  }
  bool step11() {
    // s[14] lies on two lines that each lack two cells, so the larger remainder sets the start: 40
    // and 30 give 15.
    int start = low(std::max(65 - s[8] - s[12] - s[4], 65 - s[3] - s[6] - s[10]));
    for (s[14] = start; s[14] <= 25; ++s[14]) {
      if (dup(14)) continue;
      s[15] = 65 - s[10] - s[6] - s[3] - s[14];
      // s[15] is computed and falls as s[14] rises, so a misfit here skips one value instead of
      // ending the loop.
      if (bad(15) || g(13, 0, 15) != 0) continue;
      s[16] = 65 - s[8] - s[12] - s[14] - s[4];
      if (bad(16) || g(11, 0, 16) != 0) continue;
      if (step12()) return true;
    }
    return false;
  }
  bool step12() {
    for (s[17] = low(65 - s[11] - s[0] - s[16]); s[17] <= 25; ++s[17]) {
      if (dup(17)) continue;
      Raise r = raiseOrLeave(17, 2, 17, 6);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      s[18] = 65 - s[11] - s[17] - s[0] - s[16];
      if (bad(18) || g(3, 18, 7) != 0) continue;
      if (step13()) return true;
    }
    return false;
  }
  bool step13() {
    for (s[19] = low(65 - s[13] - s[0] - s[15]); s[19] <= 25; ++s[19]) {
      if (dup(19)) continue;
      Raise r = raiseOrLeave(19, 1, 19, 8);
      if (r == Raise::Next) continue;
      if (r == Raise::Leave) break;
      s[20] = 65 - s[19] - s[13] - s[0] - s[15];
      if (bad(20) || g(20, 5, 4) != 0) continue;
      if (step14()) return true;
    }
    return false;
  }
  bool step14() {
    int start = low(std::max(65 - s[1] - s[8] - s[19], 65 - s[2] - s[17] - s[6]));
    for (s[21] = start; s[21] <= 25; ++s[21]) {
      if (dup(21)) continue;
      s[22] = 65 - s[21] - s[2] - s[17] - s[6];
      if (bad(22)) continue;
      s[23] = 65 - s[1] - s[21] - s[19] - s[8];
      if (bad(23)) continue;
      // Completes the fourth row. The last column is not tested: all numbers sum to 325, and five
      // rows and four columns at 65 leave it 65.
      s[24] = 65 - s[23] - s[7] - s[18] - s[3];
      if (!bad(24)) return true;
    }
    return false;
  }

  std::string record() const {
    return formatRecord(
        "{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13},{14},{15},{16},{17},{18},"
        "{19},{20},{21},{22},{23},{24};",
        {s[1], s[9], s[11], s[10], s[5], s[21], s[2], s[17], s[6], s[22], s[19], s[13], s[0],
         s[15], s[20], s[23], s[7], s[18], s[3], s[24], s[8], s[12], s[16], s[14], s[4]});
  }

  std::array<int, 25> s{};
};

inline std::string singleSquare5() { return Search5().run(); }

inline std::string magicSquare5() {
  std::string result;
  // The runs share one random stream. A failed run adds nothing and repeats are kept, so there may
  // be fewer than 500 records.
  for (int i = 0; i < 500; ++i) result += singleSquare5();
  return result;
}

}  // namespace reference

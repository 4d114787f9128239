/*
 * Order 3 is searched exhaustively: two corners are looped around a fixed centre of 5, and line
 * sums of 15 give the rest. Order 5 joins independent random searches.
 */
#include "generator/magic_square_generator.h"

#include "generator/square_record.h"
#include "platform/core/random.h"

namespace {

constexpr int kSquareCount5 = 500;
// 41 digits (9 one-digit and 16 two-digit numbers), 24 commas and the closing semicolon.
constexpr int kRecordLength5 = 66;

}  // namespace

int MagicSquareGenerator::getRandom(int a, int b) { return platform::randomRange(a, b); }

// Looks only at lower cells, because higher ones may still hold an earlier candidate's values.
bool MagicSquareGenerator::isDuplicate_3(int index) const {
  for (int k = 0; k < index; ++k) {
    if (v_sqr3[k] == v_sqr3[index]) return true;
  }
  return false;
}

bool MagicSquareGenerator::isValidNumber_3(int index) const {
  return v_sqr3[index] >= 1 && v_sqr3[index] <= 9 && !isDuplicate_3(index);
}

std::string MagicSquareGenerator::getMagicSquare3() {
  MagicSquareGenerator g;
  auto& s = g.v_sqr3;
  std::string result;
  s[0] = 5;
  for (s[1] = 1; s[1] <= 9; ++s[1]) {
    if (s[1] == s[0]) continue;
    s[2] = 15 - s[1] - s[0];
    if (!g.isValidNumber_3(2)) continue;
    for (s[3] = 1; s[3] <= 9; ++s[3]) {
      if (s[3] == s[0] || s[3] == s[1] || s[3] == s[2]) continue;
      // Each computed cell closes one line; the first one out of range ends this candidate.
      const int lines[][3] = {{4, 3, 0}, {5, 1, 3}, {6, 3, 2}, {7, 4, 2}, {8, 4, 1}};
      bool valid = true;
      // Cells 7 and 8 read cell 4, so it comes first. With s[1] = 2 and s[3] = 6, cells 4 to 8
      // become 4, 7, 1, 3, 9.
      for (const auto& line : lines) {
        s[line[0]] = 15 - s[line[1]] - s[line[2]];
        if (!g.isValidNumber_3(line[0])) {
          valid = false;
          break;
        }
      }
      // The middle row and column need no test: opposite corners add up to 10, so s[5] + s[7] = 30
      // - 20.
      if (valid) generator::appendRecord(result, {s[1], s[5], s[3], s[8], s[0], s[6], s[4], s[7], s[2]});
    }
  }
  return result;
}

std::string MagicSquareGenerator::getMagicSquare5() {
  std::string result;
  result.reserve(kSquareCount5 * kRecordLength5);
  for (int i = 0; i < kSquareCount5; ++i) result += getSingleSquare5();
  return result;
}

// Reaches the generator's private helpers and working cells for the tests.
#pragma once

#include "generator/magic_square_generator.h"

class MagicSquareGeneratorProbe {
 public:
  static auto& cells3() { return MagicSquareGenerator::v_sqr3; }
  static auto& cells4() { return MagicSquareGenerator::v_sqr4; }
  static auto& cells5() { return MagicSquareGenerator::v_sqr5; }
  static bool isDuplicate_3(int index) { return MagicSquareGenerator::isDuplicate_3(index); }
  static bool isOddEvenError_4(int i) { return MagicSquareGenerator::isOddEvenError_4(i); }
  static bool isInvalidNumber_5(int index) { return MagicSquareGenerator::isInvalidNumber_5(index); }
  static int getInvalidNumbers_5(int a, int b, int c) {
    return MagicSquareGenerator::getInvalidNumbers_5(a, b, c);
  }
};

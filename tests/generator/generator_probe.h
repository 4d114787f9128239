// Reaches the private helpers and working cells of a generator of its own for the tests.
#pragma once

#include "generator/magic_square_generator.h"

class MagicSquareGeneratorProbe {
 public:
  auto& cells3() { return g_.v_sqr3; }
  auto& cells4() { return g_.v_sqr4; }
  auto& cells5() { return g_.v_sqr5; }
  bool isDuplicate_3(int index) const { return g_.isDuplicate_3(index); }
  bool isOddEvenError_4(int i) const { return g_.isOddEvenError_4(i); }
  bool isInvalidNumber_5(int index) const { return g_.isInvalidNumber_5(index); }

 private:
  MagicSquareGenerator g_;
};

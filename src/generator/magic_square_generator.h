// Normal magic squares of order 3, 4 and 5 as square lists: each square is its numbers in
// board order joined by "," and closed by ";", one square after the other.
#pragma once

#include <array>
#include <string>

namespace generator {
class Order4Search;
class Order5Search;
}  // namespace generator

// Each entry point runs on a generator of its own (the order-4 and order-5 searches are
// generators themselves), so no two searches share working cells.
class MagicSquareGenerator {
 public:
  MagicSquareGenerator() = default;

  // All 8 order-3 squares, ascending by top-left and then top-right corner.
  static std::string getMagicSquare3();
  // All 7040 order-4 squares, in the fixed order of the search.
  static std::string getMagicSquare4();
  // 500 order-5 searches joined in call order; failed searches add nothing.
  static std::string getMagicSquare5();
  // One random order-5 square, or "" when the search runs out of candidates.
  static std::string getSingleSquare5();

 private:
  friend class generator::Order4Search;
  friend class generator::Order5Search;
  friend class MagicSquareGeneratorProbe;  // tests reach the helpers through it

  static int getRandom(int a, int b);
  bool isDuplicate_3(int index) const;
  bool isValidNumber_3(int index) const;
  bool isDuplicate_4(int index) const;
  bool isOddEvenError_4(int i) const;
  bool isDuplicate_5(int index) const;
  bool isInvalidNumber_5(int index) const;

  // Working cells of the searches; entry k is a search cell, not a board position.
  std::array<int, 9> v_sqr3{};
  std::array<int, 16> v_sqr4{};
  std::array<int, 25> v_sqr5{};
};

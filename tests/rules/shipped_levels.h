// The shipped levels of assets/levels, read straight from the source tree: each level's board
// (its PUZZLE numbers) and its SOLUTION.
#pragma once

#include <string>
#include <vector>

namespace rules_test {

struct ShippedLevel {
  int order = 0;
  int number = 0;
  std::vector<int> puzzle;
  std::vector<int> solution;
};

// Levels 1, 2, ... of an order while their files exist.
std::vector<ShippedLevel> shippedLevels(int order);

}  // namespace rules_test

#include "shipped_levels.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace rules_test {
namespace {

// A level file holds a few hundred characters; anything past this is not one.
constexpr std::size_t kLevelFileCap = 64 * 1024;

std::vector<int> numbersOf(const std::string& text, const std::string& key) {
  const std::size_t start = text.find(key + "=");
  if (start == std::string::npos) throw std::runtime_error("no " + key + " in a shipped level");
  const std::size_t from = start + key.size() + 1;
  std::stringstream list(text.substr(from, text.find(';', from) - from));
  std::vector<int> numbers;
  for (std::string piece; std::getline(list, piece, ',');) numbers.push_back(std::stoi(piece));
  return numbers;
}

}  // namespace

std::vector<ShippedLevel> shippedLevels(int order) {
  std::vector<ShippedLevel> levels;
  for (int number = 1;; ++number) {
    std::ifstream file(std::string(VELMORA_SOURCE_DIR) + "/assets/levels/ms" + std::to_string(order) + "/level_" +
                       std::to_string(number) + ".txt");
    if (!file) return levels;
    std::string text(kLevelFileCap + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (static_cast<std::size_t>(file.gcount()) > kLevelFileCap) throw std::runtime_error("a shipped level past its cap");
    text.resize(static_cast<std::size_t>(file.gcount()));
    levels.push_back({order, number, numbersOf(text, "PUZZLE"), numbersOf(text, "SOLUTION")});
  }
}

}  // namespace rules_test

/*
 * Checks the numbers of a would-be puzzle and gives those that pass a fingerprint. Puzzle::of runs
 * puzzleFault before it hashes or moves anything, so a Puzzle it returns has passed every check.
 * The checks run from shape to content (order, list lengths, solution, givens), the later ones
 * index by what the earlier ones settled, and the first fault found is the one reported.
 */
#include "rules/puzzle.h"

#include <cstdint>
#include <cstdio>

namespace {

std::string countFault(const char* what, std::size_t count, std::size_t cells) {
  return std::to_string(count) + " " + what + " entries instead of " + std::to_string(cells);
}

// Every number from 1 to the cell count, each once.
std::optional<std::string> solutionFault(std::span<const int> solution) {
  const int cells = static_cast<int>(solution.size());
  // Where each number was first seen, -1 until then; slot 0 stays unused. There are as many
  // entries as numbers, so no repeat also means none missing. With 1, 2, 2 the last entry finds 1
  // stored for number 2, and entries 1 and 2 are reported.
  std::vector<int> entryOf(solution.size() + 1, -1);
  for (int k = 0; k < cells; ++k) {
    const int number = solution[static_cast<std::size_t>(k)];
    // Must come before the lookup below, which uses the number as an index.
    if (number < 1 || number > cells) {
      return "solution entry " + std::to_string(k) + " is " + std::to_string(number) + ", not one of 1 to " +
             std::to_string(cells);
    }
    int& first = entryOf[static_cast<std::size_t>(number)];
    if (first >= 0) {
      return "solution entries " + std::to_string(first) + " and " + std::to_string(k) + " are both " +
             std::to_string(number);
    }
    first = k;
  }
  return std::nullopt;
}

// A given number is the solution's own at its cell, so the givens and the free tiles together
// are the solution's numbers: no number twice, none missing.
std::optional<std::string> givenFault(std::span<const int> givens, std::span<const int> solution) {
  bool blank = false;
  for (std::size_t k = 0; k < givens.size(); ++k) {
    blank = blank || givens[k] == 0;
    if (givens[k] != 0 && givens[k] != solution[k]) {
      return "puzzle entry " + std::to_string(k) + " is " + std::to_string(givens[k]) + ", not the solution's " +
             std::to_string(solution[k]) + " (nor 0 for a blank)";
    }
  }
  if (!blank) return std::string("the puzzle has no empty cell, so there is nothing to place");
  return std::nullopt;
}

class Fnv1a {
 public:
  void add(int value) {
    // Taking the bytes by shifting, lowest first, gives the same hash whatever the machine's byte
    // order.
    auto bits = static_cast<std::uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte, bits >>= 8) {
      hash_ ^= bits & 0xffu;
      hash_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::optional<std::string> puzzleFault(int order, std::span<const int> givens, std::span<const int> solution) {
  if (order < 3 || order > 5) return "order " + std::to_string(order) + " is not one of 3, 4 and 5";
  const std::size_t cells = static_cast<std::size_t>(order * order);
  if (givens.size() != cells) return countFault("puzzle", givens.size(), cells);
  // givenFault reads the solution at the givens' indexes, so both lengths must be settled before
  // it runs.
  if (solution.size() != cells) return countFault("solution", solution.size(), cells);
  if (auto fault = solutionFault(solution)) return fault;
  return givenFault(givens, solution);
}

std::string puzzleIdentity(int order, std::span<const int> givens, std::span<const int> solution) {
  Fnv1a hash;
  hash.add(order);
  for (int number : givens) hash.add(number);
  for (int number : solution) hash.add(number);
  // Sixteen digits, zero-padded, and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash.value()));
  return text;
}

std::optional<Puzzle> Puzzle::of(int order, std::vector<int> givens, std::vector<int> solution, std::string* why) {
  if (std::optional<std::string> fault = puzzleFault(order, givens, solution)) {
    if (why) *why = *fault;
    return std::nullopt;
  }
  // Hashed before the lists are moved from.
  std::string identity = puzzleIdentity(order, givens, solution);
  return Puzzle{order, std::move(givens), std::move(solution), std::move(identity)};
}

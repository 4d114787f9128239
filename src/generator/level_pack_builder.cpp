/*
 * Builds the level packs of orders 3, 4 and 5 from one seed. Each pack first gets its squares,
 * then every square is blanked at random several times, with the number of blanks rising along the
 * pack. The difficulty measured for each candidate is compared with the level before it, which
 * steers the pack towards getting harder. One random source runs through all of it, so a change in
 * the draws of one pack also changes the packs after it.
 */
#include "generator/level_pack_builder.h"

#include <algorithm>
#include <set>

#include "generator/magic_square_generator.h"
#include "platform/core/text.h"

namespace generator {
namespace {

constexpr int kCandidatesPerLevel = 8;
constexpr int kLevels45 = 200;

// Difficulty used to order the candidates: search effort first, then fewer ways to win.
bool harder(const PuzzleDifficulty& a, const PuzzleDifficulty& b) {
  // Equal figures give false both ways round, as the sort in `choose` requires of a comparison.
  if (a.stepsToFirst != b.stepsToFirst) return a.stepsToFirst > b.stepsToFirst;
  return a.arrangements < b.arrangements;
}

int blanksFor(BlankCurve curve, size_t level, size_t levels) {
  // A single level has no curve to follow, and the division below would be by zero.
  if (levels < 2) return curve.first;
  const double t = static_cast<double>(level) / static_cast<double>(levels - 1);
  // Adding 0.5 before the cast rounds to the nearest whole for a rising curve. From 4 to 12 blanks
  // over 200 levels, level 12 adds 0.48 and stays at 4, while level 13 adds 0.52 and gets 5.
  return curve.first + static_cast<int>((curve.last - curve.first) * t + 0.5);
}

// A uniformly random set of `blanks` cells out of `cells` (partial Fisher-Yates).
std::vector<int> randomCells(int cells, int blanks, SeededRandomSource& random) {
  std::vector<int> all(cells);
  for (int i = 0; i < cells; ++i) all[i] = i;
  // Only the first `blanks` places are settled, and the resize drops the rest, so `blanks` must
  // not exceed `cells`.
  for (int i = 0; i < blanks; ++i) std::swap(all[i], all[random.range(i, cells)]);
  all.resize(blanks);
  return all;
}

PackLevel blanked(const Square& solution, int order, const std::vector<int>& cells) {
  PackLevel level{solution, solution, {}};
  for (int cell : cells) level.puzzle[cell] = 0;
  level.difficulty = measureDifficulty(level.puzzle, order);
  return level;
}

// Of the candidates, the easiest that does not drop below `floor`; the hardest when all do.
PackLevel choose(std::vector<PackLevel> candidates, const PuzzleDifficulty& floor) {
  // The swapped arguments put the easiest first. The stable sort leaves equal candidates in the
  // order they were drawn, so the choice depends on the seed alone.
  std::stable_sort(candidates.begin(), candidates.end(),
            [](const PackLevel& a, const PackLevel& b) { return harder(b.difficulty, a.difficulty); });
  for (const PackLevel& c : candidates) {
    // A candidate exactly as hard as the floor is accepted, so neighbouring levels may be equal.
    if (!harder(floor, c.difficulty)) return c;
  }
  // The list must hold at least one candidate, which blankAlongCurve sees to.
  return candidates.back();
}

}  // namespace

std::vector<Square> parseSquares(const std::string& list) {
  std::vector<Square> squares;
  for (const std::string& record : platform::text::split(list, ';')) {
    // A closing ';' would otherwise add a square without cells.
    if (record.empty()) continue;
    Square cells;
    for (const std::string& number : platform::text::split(record, ',')) {
      cells.push_back(platform::text::parseInt(number).value_or(0));
    }
    squares.push_back(std::move(cells));
  }
  return squares;
}

std::vector<Square> pickSquares4(int count, SeededRandomSource& random) {
  std::vector<Square> classes;  // one member of each class, in list order
  std::set<Square> seen;
  for (Square& square : parseSquares(MagicSquareGenerator::getMagicSquare4())) {
    // The insert succeeds only for the first square with a given canonical form, so later members
    // of its class are passed over.
    if (seen.insert(canonicalForm(square, 4)).second) classes.push_back(std::move(square));
  }
  std::vector<Square> picked;
  const int total = static_cast<int>(classes.size());
  for (int i = 0; i < count && i < total; ++i) {
    // Swapping the pick into place i keeps it out of later draws, so no class is picked twice.
    // When the classes run out, fewer than `count` squares are returned.
    std::swap(classes[i], classes[random.range(i, total)]);
    // The class is represented by one member, so one of its eight orientations is drawn to vary
    // how it appears.
    picked.push_back(orientations(classes[i], 4)[random.range(0, 8)]);
  }
  return picked;
}

std::vector<Square> pickSquares5(int count, SeededRandomSource& random) {
  // The order-5 search takes no source as an argument, so the seeded one is installed for the
  // whole loop and removed after it.
  platform::setRandomSource(&random);
  std::vector<Square> picked;
  std::set<Square> seen;
  while (static_cast<int>(picked.size()) < count) {
    const std::vector<Square> found = parseSquares(MagicSquareGenerator::getSingleSquare5());
    // An empty result or a repeated class is thrown away and the search runs again, so the loop
    // ends only with `count` different classes.
    if (!found.empty() && seen.insert(canonicalForm(found[0], 5)).second) {
      picked.push_back(found[0]);
    }
  }
  platform::setRandomSource(nullptr);
  return picked;
}

std::vector<PackLevel> blankAlongCurve(const std::vector<Square>& squares, int order,
                                       BlankCurve curve, SeededRandomSource& random) {
  std::vector<PackLevel> levels;
  PuzzleDifficulty floor;
  for (size_t i = 0; i < squares.size(); ++i) {
    const int blanks = blanksFor(curve, i, squares.size());
    std::vector<PackLevel> candidates;
    for (int c = 0; c < kCandidatesPerLevel; ++c) {
      candidates.push_back(blanked(squares[i], order, randomCells(order * order, blanks, random)));
    }
    levels.push_back(choose(std::move(candidates), floor));
    // The floor is the level just chosen, not the hardest so far: when all candidates fall below
    // it, the next level is measured against the lower figure.
    floor = levels.back().difficulty;
  }
  return levels;
}

std::vector<LevelPack> buildShippedPacks(std::uint64_t seed) {
  SeededRandomSource random(seed);
  std::vector<LevelPack> packs;
  const std::vector<Square> squares3 = parseSquares(MagicSquareGenerator::getMagicSquare3());
  packs.push_back({"ms3", 3, blankAlongCurve(squares3, 3, {3, 7}, random)});
  const std::vector<Square> squares4 = pickSquares4(kLevels45, random);
  packs.push_back({"ms4", 4, blankAlongCurve(squares4, 4, {4, 12}, random)});
  const std::vector<Square> squares5 = pickSquares5(kLevels45, random);
  packs.push_back({"ms5", 5, blankAlongCurve(squares5, 5, {5, 18}, random)});
  return packs;
}

}  // namespace generator

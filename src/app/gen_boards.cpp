/*
 * Makes the text of velmora-gen's board commands. A date or a code is first turned into a Puzzle,
 * which boardText writes out the same way for both; a level file goes the other way, from text to
 * Level to Puzzle to grade. Each step that fails returns a Failure at once, so later steps can
 * rely on its result.
 */
#include "app/gen_boards.h"

#include "game/level.h"
#include "game/level_puzzle.h"
#include "platform/core/files.h"
#include "rules/board_code.h"
#include "rules/solver.h"

namespace gen_boards {
namespace {

// No comma leads or trails: 4, 9, 2 gives "4,9,2", and an empty list gives empty text.
std::string joined(const std::vector<int>& numbers) {
  std::string out;
  for (int number : numbers) out += (out.empty() ? "" : ",") + std::to_string(number);
  return out;
}

// A new level of the puzzle as the level file writer writes it, and the code.
std::string boardText(const Puzzle& puzzle) {
  const std::string givens = joined(puzzle.givens);
  const auto level = Level::fromEntries({joined(puzzle.solution), givens, givens, "1", "0"});
  // A puzzle without a code still gives its level line, followed by an empty one.
  return level->toFileString() + "\n" + encodeBoardCode(puzzle).value_or("");
}

}  // namespace

Output dailyBoardText(int order, generator::CalendarDate date) {
  const auto board = generator::dailyBoard(order, date);
  if (!board) return Failure{2, "no daily board of order " + std::to_string(order)};
  return boardText(*board);
}

// The code in the output is encoded again from the decoded puzzle, not copied from the argument.
Output codeBoardText(const std::string& code) {
  const auto read = decodeBoardCode(code);
  if (const auto* fault = std::get_if<BoardCodeFault>(&read)) return Failure{2, std::string(boardCodeFaultText(*fault))};
  return boardText(std::get<Puzzle>(read));
}

Output levelGradeText(const std::string& path) {
  const platform::FileBytes text = platform::readTextFile(path, Level::kMaxFileBytes);
  // Tested before the read failure, so an oversized file gets status 2 and its own message.
  if (text.tooLarge()) return Failure{2, path + " " + platform::largerThan(Level::kMaxFileBytes)};
  if (!text) return Failure{1, "cannot read " + path};
  const auto level = Level::fromFileString(*text, path);
  const auto order = level ? orderForCount(level->mSLTNumbers.size()) : std::nullopt;
  if (!order) return Failure{2, path + " is not a level file"};
  std::string why;
  const auto puzzle = puzzleOfLevel(*level, *order, &why);
  if (!puzzle) return Failure{2, path + " is no puzzle: " + why};
  // Only the order and the givens are graded; the solution is not passed on.
  const auto grade = gradeBoard(SolverBoard{puzzle->order, puzzle->givens});
  if (!grade) return Failure{2, path + " cannot be completed"};
  return std::to_string(grade->level);
}

}  // namespace gen_boards

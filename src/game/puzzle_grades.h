// The difficulty of each puzzle, graded from its givens (not from the player's board) the first
// time a run asks for it and kept by the puzzle's identity for the rest of the run, so a screen
// that shows grades pays for each puzzle once, and only for the puzzles it shows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_map>

#include "game/level.h"
#include "rules/puzzle.h"

class PuzzleGrades {
 public:
  // The one kept for this run, made on first use.
  static PuzzleGrades& Instance();

  // 1 (easiest) to 5; nothing for a puzzle that cannot be completed.
  std::optional<int> gradeOf(const Puzzle& puzzle);
  // The grade of a level's puzzle; nothing for a level that cannot be played or completed.
  std::optional<int> gradeOf(const Level& level, int order);

  // How many puzzles have been graded in this run.
  std::size_t graded() const { return mByIdentity.size(); }

 private:
  std::unordered_map<std::string, std::optional<int>> mByIdentity;
};

// The shipped levels as the solver's benchmarks read them: each level of assets/levels parsed
// the way the game parses it, as its board (the puzzle's numbers) and its solution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/level.h"
#include "game/level_puzzle.h"
#include "platform/core/files.h"
#include "rules/solver.h"

namespace solver_bench {

struct ShippedBoard {
  int number = 0;
  SolverBoard board;
  std::vector<int> solution;
};

// Levels 1, 2, ... of an order while their files read as playable levels.
inline std::vector<ShippedBoard> shippedBoards(int order) {
  std::vector<ShippedBoard> boards;
  for (int number = 1;; ++number) {
    const std::string name = "level_" + std::to_string(number) + ".txt";
    const std::string path = std::string(VELMORA_SOURCE_DIR) + "/assets/levels/ms" + std::to_string(order) + "/" + name;
    const platform::FileBytes file = platform::readFileBytes(path, Level::kMaxFileBytes);
    const std::optional<Level> level = file ? Level::fromFileString(file.bytes, name) : std::nullopt;
    const std::optional<Puzzle> puzzle = level ? puzzleOfLevel(*level, order) : std::nullopt;
    if (!puzzle) return boards;
    boards.push_back({number, {order, puzzle->givens}, puzzle->solution});
  }
}

// The board after the first `placed` empty cells (in cell order) hold the solution's numbers.
inline SolverBoard prefixOf(const ShippedBoard& level, int placed) {
  SolverBoard board = level.board;
  for (std::size_t k = 0; k < board.cells.size() && placed > 0; ++k) {
    if (board.cells[k] == 0) {
      board.cells[k] = level.solution[k];
      --placed;
    }
  }
  return board;
}

}  // namespace solver_bench

// The progress of a board that is no catalogue level (the daily board, a new board, a board opened
// by its code): its board in a small file of its own in the boards folder of the player's folder,
// named by the puzzle's identity and rewritten after every move; its time, moves and best figures
// in the stats file, by the same identity, as a level's are.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "session/progress_store.h"

class PlayerStats;

// The boards folder of the player's folder.
std::string boardsFolder();

class BoardFileProgress : public ProgressStore {
 public:
  // A kept board is one line of at most 25 numbers of two digits: far below this.
  static constexpr std::size_t kMaxFileBytes = 1024;
  // Boards kept in `folder` (made on the first write), figures in `stats`. `namedBy`, when given,
  // is the file that names the board in play of its kind (the new board of an order and grade):
  // a win removes it with the board, so the next board of that kind is a fresh one.
  BoardFileProgress(PlayerStats& stats, std::string folder, std::string namedBy = {})
      : stats_(stats), folder_(std::move(folder)), namedBy_(std::move(namedBy)) {}

  // The file that keeps the board of `puzzle`.
  std::string pathOf(const Puzzle& puzzle) const;

  // A file that is too large or holds no board of the puzzle's size is moved aside (its first free
  // kept copy), logged, and the board opens from the puzzle.
  KeptProgress load(const Puzzle& puzzle) override;
  void keep(const Puzzle& puzzle, const KeptProgress& progress) override;
  void forget(const Puzzle& puzzle) override;
  // The win goes to the stats file first; only then is the kept board removed.
  WinRecord recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) override;

 private:
  void writeBoard(const Puzzle& puzzle, const std::string& text);
  void removeBoard(const Puzzle& puzzle);
  void remove(const std::string& path) const;
  void setAside(const std::string& path, const std::string& why) const;

  PlayerStats& stats_;
  std::string folder_;
  std::string namedBy_;
  std::string written_;  // the board text last written, so an unchanged board is not rewritten
};

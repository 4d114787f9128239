// The player's best time and fewest moves per level, kept in "stats.xml" in the persistent data
// folder: read once, rewritten whole (atomically) after every win that improves a figure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/stats_file.h"

// Which figures a win improved; both on a level's first win.
struct NewBests {
  bool time = false;
  bool moves = false;
  bool operator==(const NewBests&) const = default;
};

class PlayerStats {
 public:
  static inline const std::string kFileName = "stats.xml";
  // About 60 bytes per level: the whole catalogue fits many times over.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Reads the file at `path` and writes later wins there. No file: no records, and nothing is
  // written before the first win. A file that cannot be read whole is kept as `path`.bad and
  // rewritten with what could be read; one larger than kMaxFileBytes is moved there unread. When
  // the file cannot be kept aside, or `path` is not a regular file, it is left as it is and the
  // records live for this run only. Each of these faults logs one line.
  void load(std::string path);

  // Keeps the better of the old and the new figure, each on its own (a tie is no new best), and
  // rewrites the file when one improved; a failed write is logged and the records stay. Seconds of
  // game time are stored in whole milliseconds. A win outside the storable range (an unknown
  // level, a time that is negative, not a number or beyond stats_file::kMaxTimeMs, moves beyond
  // stats_file::kMaxMoves) is not recorded.
  NewBests recordWin(int order, int level, double seconds, int moves);

  // The record of a level won before; nothing for a level never won.
  std::optional<LevelStats> best(int order, int level) const;

 private:
  void keepAside(const std::string& bytes, const std::string& faults);
  void moveAside(const std::string& reason);
  void leaveAlone(const std::string& reason);
  void save() const;

  std::string mPath;  // empty: the records live for this run only
  StatsTable mLevels;
};

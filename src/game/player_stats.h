// The player's figures per board, kept in "stats.xml" in the persistent data folder: the best time
// and fewest moves of every board won, and the time and moves so far of every board not yet won,
// so a board's count goes on after leaving its level, a restart or a crash. A board is named by
// its puzzle's identity, so its figures stay with the puzzle whatever number the catalogue gives
// it. The file is read once and rewritten whole (atomically) after every change.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "game/stats_file.h"
#include "session/progress_store.h"

// Which figures a win improved; both on a board's first win.
struct NewBests {
  bool time = false;
  bool moves = false;
  bool operator==(const NewBests&) const = default;
};

class PlayerStats {
 public:
  static inline const std::string kFileName = "stats.xml";
  // About 90 bytes per entry and two entries per level at most: the whole catalogue fits many
  // times over.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // The puzzle identity of level `number` of `order`; nothing when there is no such level or it
  // cannot be played.
  using IdentityOf = std::function<std::optional<std::string>(int order, int number)>;

  // Reads the file at `path` and writes later changes there. No file: no records, and nothing is
  // written before the first change. A file that cannot be read whole is kept aside as its first
  // free kept copy (platform::keepCopyOf: `path`.bad, `path`.bad.2, ...) and rewritten with what
  // could be read; one larger than kMaxFileBytes is moved aside unread. When the file cannot be
  // kept aside, or `path` is not a regular file (a link is read through), it is left as it is and
  // the records live for this run only. Each of these faults logs one line, and like a failed
  // write marks the run's progress as not kept (unkept_progress.h).
  // Every older entry, named by level number, whose level has an identity becomes a board entry
  // of that identity (each figure the better one when the board has an entry already) and the
  // file is rewritten at once; one whose level has none stays as it is.
  void load(std::string path, const IdentityOf& identityOf);

  // Keeps the better of the old and the new figure, each on its own (a tie is no new best), counts
  // the win in the board's tally (stats_file::kMaxWins) and forgets the figures the board had in
  // play; the file is rewritten once. A
  // failed write is logged and the records stay. Seconds of game time are stored in whole
  // milliseconds. A win outside the storable range (an identity that is not 16 lower-case
  // hexadecimal digits, an order other than 3, 4 or 5, a time that is negative, not a number or
  // beyond stats_file::kMaxTimeMs, moves beyond stats_file::kMaxMoves) is not recorded. A new
  // best time made `helped` (with step hints or the solution view) is marked as such.
  NewBests recordWin(const std::string& identity, int order, double seconds, int moves, bool helped = false);

  // The record of a board won before; nothing for a board never won.
  std::optional<LevelStats> best(const std::string& identity) const;

  // Replaces the figures of a board in play, rewriting the file when they changed; figures outside
  // the storable range (as for recordWin) are not kept.
  void keepPlaying(const std::string& identity, int order, double seconds, int moves, const HelpUsed& help = {});

  // The figures kept of a board in play; nothing for a board that has none.
  std::optional<PlayFigures> playing(const std::string& identity) const;

  // Forgets the figures of a board in play, rewriting the file when it had some.
  void forgetPlaying(const std::string& identity);

  // Marks the daily board of `key` won, `onTheDay` when the win came on the board's own date; a
  // mark on the day is never lowered by a later win. The file is rewritten when the mark changed;
  // a key outside the storable range (stats_file::isStorable) is not recorded.
  void recordDaily(const DailyKey& key, bool onTheDay);

  // Everything the stats hold, for the screens that show them.
  const StatsRecords& records() const { return mRecords; }

 private:
  void readThroughLink(const IdentityOf& identityOf);
  bool carryOver(const IdentityOf& identityOf);
  NewBests keepBetter(const std::string& identity, const BoardBest& win);
  void keepAside(const std::string& bytes, const std::string& faults);
  void moveAside(const std::string& reason);
  void leaveAlone(const std::string& reason);
  void save() const;

  std::string mPath;  // empty: the records live for this run only
  StatsRecords mRecords;
};

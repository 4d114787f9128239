// The format of the player's stats file, "stats.xml": the best figures of every board won and the
// figures so far of every board left half done, each board named by its puzzle's identity
// (puzzleIdentity), with the order of the puzzle:
//   <stats>
//     <board id="0123456789abcdef" order="4" best_time_ms="65400" fewest_moves="9" best_time_helped="1"
//            wins="3" win_time_ms="250000" unhelped_wins="2"/>
//     <playing id="fedcba9876543210" order="3" play_ms="12345" moves="7" hints="2" solution_views="1"/>
//     <level order="3" number="1" best_time_ms="65400" fewest_moves="9"/>
//     <daily date="2027-01-04" order="5" on_the_day="1"/>
//   </stats>
// A <level> entry is the older form of a best, named by the level's number; it stays only while
// that level has no puzzle to carry it over to (see PlayerStats::load). Times are whole
// milliseconds of game time. "best_time_helped" (the best time was made with step hints or the
// solution view), "hints" and "solution_views" are written only when they are not 0, and read as
// 0 when they are missing, so files of either form read both ways. A <daily> entry is a daily
// board won, by its date and order; "on_the_day" (written only when 1) says it was won on its own
// local date, which is what a streak counts. A reader that knows no <daily> entries passes them by.
// "wins", "win_time_ms" and "unhelped_wins" (each written only when not 0) count every win of a
// board, the game time of them all and those without help; a board written before wins were
// counted has none of them (see winsOf), and a reader that does not know them passes them by.
// The reader takes every entry it can read and names what it could not; the writer produces the same form, one entry per line: the boards, the boards in play and
// the older entries, each kind in the order of its key.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "generator/daily_board.h"

// A level of the catalogue: its board order (3, 4 or 5) and its number (1 to levelBound).
struct LevelKey {
  int order = 0;
  int number = 0;
  auto operator<=>(const LevelKey&) const = default;
};

// The best of every win of one board; both figures may come from different wins.
struct LevelStats {
  std::int32_t bestTimeMs = 0;
  std::int32_t fewestMoves = 0;
  bool bestTimeHelped = false;  // the best time was made with help
  bool operator==(const LevelStats&) const = default;
};

// The game time, the moves and the help a board not yet won has had so far, over every visit.
struct PlayFigures {
  std::int64_t playMs = 0;
  int moves = 0;
  int hints = 0;
  int solutionViews = 0;
  bool operator==(const PlayFigures&) const = default;
};

// Every win of a board counted: how many, their game time together and how many had no help.
struct WinTally {
  std::int32_t wins = 0;
  std::int32_t timeMs = 0;
  std::int32_t unhelped = 0;
  bool operator==(const WinTally&) const = default;
};

// The best figures of a board, with the order of its puzzle, and its wins.
struct BoardBest {
  int order = 0;
  LevelStats best;
  WinTally tally{};
  bool operator==(const BoardBest&) const = default;
};

// The figures so far of a board in play, with the order of its puzzle.
struct BoardPlay {
  int order = 0;
  PlayFigures play;
  bool operator==(const BoardPlay&) const = default;
};

// The daily board of an order and a date.
struct DailyKey {
  generator::CalendarDate date;
  int order = 0;
  auto operator<=>(const DailyKey&) const = default;
};

// A daily board won; `onTheDay` when a win came on its own date.
struct DailyWin {
  bool onTheDay = false;
  bool operator==(const DailyWin&) const = default;
};

// Everything the file holds: the boards and the boards in play by puzzle identity, the older
// entries by level, and the daily boards won.
struct StatsRecords {
  std::map<std::string, BoardBest> boards;
  std::map<std::string, BoardPlay> playing;
  std::map<LevelKey, LevelStats> levels;
  std::map<DailyKey, DailyWin> daily{};
  bool operator==(const StatsRecords&) const = default;
};

namespace stats_file {

// The largest figures stored: 100 hours of game time, a million moves. Anything above is not a
// figure of a real game.
inline constexpr std::int32_t kMaxTimeMs = 100 * 60 * 60 * 1000;
inline constexpr std::int32_t kMaxMoves = 1'000'000;
// A board's wins are counted up to a million and the game time of them all up to 2^31 - 1 ms (596
// hours); a win past either is left out of the count.
inline constexpr std::int32_t kMaxWins = 1'000'000;
inline constexpr std::int32_t kMaxWinTimeMs = std::numeric_limits<std::int32_t>::max();

// Exactly 16 lower-case hexadecimal digits, the form of a puzzle identity.
bool isIdentity(std::string_view text);

// The wins of `board`: its tally, or for a board written before wins were counted (a tally of no
// wins), its best time as its one win, without help unless the best time was helped.
WinTally winsOf(const BoardBest& board);

// An identity, an order of 3, 4 or 5 and figures from 0 to the maxima (a tally of no more wins
// without help than wins, and no more time than its wins can take); for an older entry, a level
// number within its order's bound.
bool isStorable(const std::string& identity, const BoardBest& board);
bool isStorable(const std::string& identity, const BoardPlay& board);
bool isStorable(LevelKey key, const LevelStats& stats);
// An order of 3, 4 or 5 and a date the file's date form can hold (a year from 2000).
bool isStorable(const DailyKey& key);

struct Reading {
  StatsRecords records;
  std::string faults;  // what could not be read; empty when everything could
};

// Entries with a missing or unreadable attribute, a value out of range or a key given twice in
// entries of the same kind (the first is kept) are left out and named in the faults; other
// elements are ignored, and so are unknown attributes. Not XML or another root element reads as
// no entries.
Reading read(std::string_view bytes);

std::string write(const StatsRecords& records);

}  // namespace stats_file

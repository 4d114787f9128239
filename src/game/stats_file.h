// The format of the player's best times file, "stats.xml": one element per level won,
//   <stats><level order="3" number="1" best_time_ms="65400" fewest_moves="9"/>...</stats>
// Times are whole milliseconds of game time. The reader takes every entry it can read and names
// what it could not; the writer produces the same form, one level per line, in level order.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// A level of the catalogue: its board order (3, 4 or 5) and its number (1 to levelBound).
struct LevelKey {
  int order = 0;
  int number = 0;
  auto operator<=>(const LevelKey&) const = default;
};

// The best of every win of one level; both figures may come from different wins.
struct LevelStats {
  std::int32_t bestTimeMs = 0;
  std::int32_t fewestMoves = 0;
  bool operator==(const LevelStats&) const = default;
};

using StatsTable = std::map<LevelKey, LevelStats>;

namespace stats_file {

// The largest figures stored: 100 hours of game time, a million moves. Anything above is not a
// figure of a real win.
inline constexpr std::int32_t kMaxTimeMs = 100 * 60 * 60 * 1000;
inline constexpr std::int32_t kMaxMoves = 1'000'000;

// An order of 3, 4 or 5, a level number within that order's bound and figures from 0 to the maxima.
bool isStorable(LevelKey key, LevelStats stats);

struct Reading {
  StatsTable levels;
  std::string faults;  // what could not be read; empty when everything could
};

// Entries with a missing or unreadable attribute, a value out of range or a level given twice
// (the first is kept) are left out and named in the faults; elements other than <level> are
// ignored, and so are unknown attributes. Not XML or another root element reads as no entries.
Reading read(std::string_view bytes);

std::string write(const StatsTable& levels);

}  // namespace stats_file

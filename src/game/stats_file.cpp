/*
 * Turns the text of the stats file into tables of records and back, and holds the range rules for
 * both directions. Reading parses the XML and sends each child of the root to the reader for its
 * kind, which takes every attribute and yields a record only when all of them are good. A bad
 * entry costs only itself: the others still load, and the faults travel back beside the records.
 * Writing checks nothing, so new figures have to pass isStorable before they enter the records.
 */
#include "game/stats_file.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/level.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"

namespace {

// The first fault in full and how many more there were, so a file of many bad entries gives one
// short line.
class Faults {
 public:
  void add(const std::string& fault) {
    // An empty first text stands for no fault so far, so callers must pass a non-empty one.
    if (mFirst.empty()) mFirst = fault;
    else ++mMore;
  }
  std::string text() const {
    if (mMore == 0) return mFirst;
    return mFirst + " and " + std::to_string(mMore) + " more faulty entries";
  }

 private:
  std::string mFirst;
  int mMore = 0;
};

// A whole number attribute from `low` to `high`; otherwise no value and the fault is noted.
std::optional<int> readNumber(platform::XmlNode entry, const char* name, int low, int high, std::string& fault) {
  std::optional<std::string> text = entry.attribute(name);
  std::optional<int> value = text ? platform::text::parseInt(*text) : std::nullopt;
  if (value && *value >= low && *value <= high) return value;
  // One fault string is passed through all the reads of an entry, and only an empty one is filled,
  // so the entry reports the first attribute that failed.
  if (fault.empty()) {
    fault = text ? "\"" + std::string(name) + "\" is not a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high)
                 : "no \"" + std::string(name) + "\"";
  }
  return std::nullopt;
}

// An attribute written only when it is not 0: missing, it reads as 0.
std::optional<int> readCount(platform::XmlNode entry, const char* name, int high, std::string& fault) {
  // Only a missing attribute counts as 0; one that is present but malformed or out of range is
  // still a fault.
  if (!entry.attribute(name)) return 0;
  return readNumber(entry, name, 0, high, fault);
}

// The "id" attribute, taken exactly as it is written; otherwise no value and the fault is noted.
std::optional<std::string> readIdentity(platform::XmlNode entry, std::string& fault) {
  std::optional<std::string> id = entry.attribute("id");
  if (id && stats_file::isIdentity(*id)) return id;
  if (fault.empty()) fault = id ? "\"id\" is not 16 lower-case hexadecimal digits" : "no \"id\"";
  return std::nullopt;
}

// Holds a tally to what its wins allow: with 0 wins, both the time and the unhelped wins must be 0
// too. Negative counts are not looked for here, so callers check the ranges first. The product is
// taken in 64 bits, since wins times the longest time can outgrow an int.
bool isTally(const WinTally& tally) {
  return tally.unhelped <= tally.wins &&
         static_cast<std::int64_t>(tally.timeMs) <= static_cast<std::int64_t>(tally.wins) * stats_file::kMaxTimeMs;
}

// A board's wins; all three counts are missing on a board written before wins were counted.
std::optional<WinTally> readTally(platform::XmlNode entry, std::string& fault) {
  // With all three counts missing this gives {0, 0, 0}, which passes isTally; winsOf later reads
  // such a board as one win.
  std::optional<int> wins = readCount(entry, "wins", stats_file::kMaxWins, fault);
  std::optional<int> time = readCount(entry, "win_time_ms", stats_file::kMaxWinTimeMs, fault);
  std::optional<int> unhelped = readCount(entry, "unhelped_wins", stats_file::kMaxWins, fault);
  if (!wins || !time || !unhelped) return std::nullopt;
  const WinTally tally{*wins, *time, *unhelped};
  if (isTally(tally)) return tally;
  if (fault.empty()) fault = "more wins without help or more win time than \"wins\" can hold";
  return std::nullopt;
}

// One entry of each kind; no value (and the fault) when any attribute cannot be read.
std::optional<std::pair<std::string, BoardBest>> readBoard(platform::XmlNode entry, std::string& fault) {
  std::optional<std::string> id = readIdentity(entry, fault);
  std::optional<int> order = readNumber(entry, "order", 3, 5, fault);
  std::optional<int> time = readNumber(entry, "best_time_ms", 0, stats_file::kMaxTimeMs, fault);
  std::optional<int> moves = readNumber(entry, "fewest_moves", 0, stats_file::kMaxMoves, fault);
  std::optional<int> helped = readCount(entry, "best_time_helped", 1, fault);
  std::optional<WinTally> tally = readTally(entry, fault);
  // Checked only after every attribute has been read; a failed one leaves its optional empty and
  // the whole entry is dropped, never stored in part.
  if (!id || !order || !time || !moves || !helped || !tally) return std::nullopt;
  return std::pair{*id, BoardBest{*order, {*time, *moves, *helped == 1}, *tally}};
}

std::optional<std::pair<std::string, BoardPlay>> readPlaying(platform::XmlNode entry, std::string& fault) {
  std::optional<std::string> id = readIdentity(entry, fault);
  std::optional<int> order = readNumber(entry, "order", 3, 5, fault);
  std::optional<int> time = readNumber(entry, "play_ms", 0, stats_file::kMaxTimeMs, fault);
  std::optional<int> moves = readNumber(entry, "moves", 0, stats_file::kMaxMoves, fault);
  std::optional<int> hints = readCount(entry, "hints", stats_file::kMaxMoves, fault);
  std::optional<int> views = readCount(entry, "solution_views", stats_file::kMaxMoves, fault);
  if (!id || !order || !time || !moves || !hints || !views) return std::nullopt;
  return std::pair{*id, BoardPlay{*order, {*time, *moves, *hints, *views}}};
}

std::optional<std::pair<LevelKey, LevelStats>> readLevel(platform::XmlNode entry, std::string& fault) {
  std::optional<int> order = readNumber(entry, "order", 3, 5, fault);
  // The highest number depends on the order. When the order could not be read, 3 takes its place
  // just so the reading can go on; the entry is refused below in any case.
  std::optional<int> number = readNumber(entry, "number", 1, levelBound(order.value_or(3)), fault);
  std::optional<int> time = readNumber(entry, "best_time_ms", 0, stats_file::kMaxTimeMs, fault);
  std::optional<int> moves = readNumber(entry, "fewest_moves", 0, stats_file::kMaxMoves, fault);
  if (!order || !number || !time || !moves) return std::nullopt;
  return std::pair{LevelKey{*order, *number}, LevelStats{*time, *moves}};
}

std::optional<std::pair<DailyKey, DailyWin>> readDaily(platform::XmlNode entry, std::string& fault) {
  const std::optional<std::string> text = entry.attribute("date");
  const std::optional<generator::CalendarDate> date = text ? generator::parseCalendarDate(*text) : std::nullopt;
  // The date does not go through readNumber, so the rule that the first fault stays is kept here
  // by hand.
  if (!date && fault.empty()) fault = text ? "\"date\" is not a date written YYYY-MM-DD" : "no \"date\"";
  std::optional<int> order = readNumber(entry, "order", 3, 5, fault);
  std::optional<int> onTheDay = readCount(entry, "on_the_day", 1, fault);
  if (!date || !order || !onTheDay) return std::nullopt;
  return std::pair{DailyKey{*date, *order}, DailyWin{*onTheDay == 1}};
}

// Reads one entry into its table, where a key given twice keeps the first; the fault, empty when
// there is none.
template <class Table, class ReadEntry>
std::string readInto(Table& table, platform::XmlNode entry, ReadEntry readEntry, const char* givenTwice) {
  std::string fault;
  const auto read = readEntry(entry, fault);
  // A reader that returns a value has left the fault empty, so this overwrites nothing.
  if (read && !table.insert(*read).second) fault = givenTwice;
  return fault;
}

// The fault of one child of the root, empty when it reads (or is no entry, which is skipped).
std::string readChild(platform::XmlNode child, StatsRecords& records) {
  // An element of any other name leaves neither a fault nor a record, so a later write does not
  // contain it.
  const std::string kind = child.name();
  if (kind == "board") return readInto(records.boards, child, readBoard, "the board is given twice");
  if (kind == "playing") return readInto(records.playing, child, readPlaying, "the board is given twice");
  if (kind == "level") return readInto(records.levels, child, readLevel, "the level is given twice");
  if (kind == "daily") return readInto(records.daily, child, readDaily, "the daily board is given twice");
  return {};
}

bool isOrder(int order) { return order >= 3 && order <= 5; }
bool isFigure(std::int64_t value, std::int64_t max) { return value >= 0 && value <= max; }

std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + "\"";
}

std::string attribute(const char* name, std::int64_t value) { return attribute(name, std::to_string(value)); }

// The counterpart of readCount: a zero is left out here and comes back as 0 when read.
std::string countAttribute(const char* name, std::int64_t value) { return value == 0 ? "" : attribute(name, value); }

}  // namespace

namespace stats_file {

// Upper-case digits are refused, so an identity has a single spelling and cannot become two keys
// of a table.
bool isIdentity(std::string_view text) {
  return text.size() == 16 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Zero wins mark a board stored without counts. With a best time of 65000 ms made without help it
// yields {1, 65000, 1}, or {1, 65000, 0} if helped. PlayerStats::keepBetter adds a new win to this
// result, so the earlier win is not lost from the tally.
WinTally winsOf(const BoardBest& board) {
  if (board.tally.wins > 0) return board.tally;
  return {1, board.best.bestTimeMs, board.best.bestTimeHelped ? 0 : 1};
}

// The same limits as readBoard, so a board accepted here is not refused when the file is next
// read. isTally comes last because it relies on the counts being in range.
bool isStorable(const std::string& identity, const BoardBest& board) {
  const WinTally& tally = board.tally;
  return isIdentity(identity) && isOrder(board.order) && isFigure(board.best.bestTimeMs, kMaxTimeMs) &&
         isFigure(board.best.fewestMoves, kMaxMoves) && isFigure(tally.wins, kMaxWins) &&
         isFigure(tally.timeMs, kMaxWinTimeMs) && isFigure(tally.unhelped, kMaxWins) && isTally(tally);
}

bool isStorable(const std::string& identity, const BoardPlay& board) {
  return isIdentity(identity) && isOrder(board.order) && isFigure(board.play.playMs, kMaxTimeMs) &&
         isFigure(board.play.moves, kMaxMoves) && isFigure(board.play.hints, kMaxMoves) &&
         isFigure(board.play.solutionViews, kMaxMoves);
}

// The order is tested first, so levelBound is asked only about an order from 3 to 5.
bool isStorable(LevelKey key, const LevelStats& stats) {
  return isOrder(key.order) && key.number >= 1 && key.number <= levelBound(key.order) &&
         isFigure(stats.bestTimeMs, kMaxTimeMs) && isFigure(stats.fewestMoves, kMaxMoves);
}

// The date is written out and parsed back the way readDaily will do it, so a date the reader would
// refuse is never stored.
bool isStorable(const DailyKey& key) {
  return isOrder(key.order) && key.date.year >= 2000 && key.date.year <= 9999 &&
         generator::parseCalendarDate(generator::dateText(key.date)).has_value();
}

// Entries are counted by kind, so a fault names the entry the way the player would count it.
Reading read(std::string_view bytes) {
  platform::XmlDocument doc;
  std::string error;
  // This return and the next carry a fault but no records, so PlayerStats::load starts from empty
  // tables and hands the bytes to keepAside.
  if (!doc.parse(bytes, &error)) return {{}, "not well-formed XML: " + error};
  platform::XmlNode root = doc.document().child("stats");
  if (!root) return {{}, "no \"stats\" element"};
  Reading reading;
  Faults faults;
  std::map<std::string, int> counts;
  for (const platform::XmlNode& child : root.children()) {
    const std::string fault = readChild(child, reading.records);
    // Counted for good and faulty entries alike, starting from 1: if the third board is the bad
    // one, the text begins "board entry 3: ".
    const int index = ++counts[child.name()];
    if (!fault.empty()) faults.add(child.name() + " entry " + std::to_string(index) + ": " + fault);
  }
  reading.faults = faults.text();
  return reading;
}

// Written as text: identities are hexadecimal digits and every other value a whole number, so
// nothing needs escaping.
std::string write(const StatsRecords& records) {
  std::string text = "<?xml version=\"1.0\"?>\n<stats>\n";
  for (const auto& [id, board] : records.boards) {
    // A board without counts is written without them, so it still reads back as one whose win
    // winsOf has to supply.
    text += "  <board" + attribute("id", id) + attribute("order", board.order) +
            attribute("best_time_ms", board.best.bestTimeMs) + attribute("fewest_moves", board.best.fewestMoves) +
            countAttribute("best_time_helped", board.best.bestTimeHelped ? 1 : 0) +
            countAttribute("wins", board.tally.wins) + countAttribute("win_time_ms", board.tally.timeMs) +
            countAttribute("unhelped_wins", board.tally.unhelped) + "/>\n";
  }
  for (const auto& [id, board] : records.playing) {
    text += "  <playing" + attribute("id", id) + attribute("order", board.order) +
            attribute("play_ms", board.play.playMs) + attribute("moves", board.play.moves) +
            countAttribute("hints", board.play.hints) + countAttribute("solution_views", board.play.solutionViews) +
            "/>\n";
  }
  for (const auto& [key, stats] : records.levels) {
    text += "  <level" + attribute("order", key.order) + attribute("number", key.number) +
            attribute("best_time_ms", stats.bestTimeMs) + attribute("fewest_moves", stats.fewestMoves) + "/>\n";
  }
  // The entry by itself says the daily board was won; on_the_day is added only for a win on the
  // date, and its absence reads as a later win.
  for (const auto& [key, win] : records.daily) {
    text += "  <daily" + attribute("date", generator::dateText(key.date)) + attribute("order", key.order) +
            countAttribute("on_the_day", win.onTheDay ? 1 : 0) + "/>\n";
  }
  return text + "</stats>\n";
}

}  // namespace stats_file

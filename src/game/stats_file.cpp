#include "game/stats_file.h"

#include <optional>

#include "game/game.h"
#include "platform/core/text.h"
#include "platform/core/xml.h"

namespace {

// The first fault in full and how many more there were, so a file of many bad entries gives one
// short line.
class Faults {
 public:
  void add(const std::string& fault) {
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
std::optional<int> readNumber(platform::XmlNode level, const char* name, int low, int high, std::string& fault) {
  std::optional<std::string> text = level.attribute(name);
  std::optional<int> value = text ? platform::text::parseInt(*text) : std::nullopt;
  if (value && *value >= low && *value <= high) return value;
  if (fault.empty()) {
    fault = text ? "\"" + std::string(name) + "\" is not a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high)
                 : "no \"" + std::string(name) + "\"";
  }
  return std::nullopt;
}

// One <level> entry; no value (and the fault) when any attribute cannot be read.
std::optional<std::pair<LevelKey, LevelStats>> readEntry(platform::XmlNode level, std::string& fault) {
  std::optional<int> order = readNumber(level, "order", 3, 5, fault);
  std::optional<int> number = readNumber(level, "number", 1, Game::levelBound(order.value_or(3)), fault);
  std::optional<int> time = readNumber(level, "best_time_ms", 0, stats_file::kMaxTimeMs, fault);
  std::optional<int> moves = readNumber(level, "fewest_moves", 0, stats_file::kMaxMoves, fault);
  if (!order || !number || !time || !moves) return std::nullopt;
  return std::pair{LevelKey{*order, *number}, LevelStats{*time, *moves}};
}

}  // namespace

namespace stats_file {

bool isStorable(LevelKey key, LevelStats stats) {
  return key.order >= 3 && key.order <= 5 && key.number >= 1 && key.number <= Game::levelBound(key.order) &&
         stats.bestTimeMs >= 0 && stats.bestTimeMs <= kMaxTimeMs && stats.fewestMoves >= 0 &&
         stats.fewestMoves <= kMaxMoves;
}

Reading read(std::string_view bytes) {
  platform::XmlDocument doc;
  std::string error;
  if (!doc.parse(bytes, &error)) return {{}, "not well-formed XML: " + error};
  platform::XmlNode root = doc.document().child("stats");
  if (!root) return {{}, "no \"stats\" element"};
  Reading reading;
  Faults faults;
  int index = 0;
  for (const platform::XmlNode& child : root.children()) {
    if (child.name() != "level") continue;
    ++index;
    std::string fault;
    std::optional<std::pair<LevelKey, LevelStats>> entry = readEntry(child, fault);
    if (entry && !reading.levels.insert(*entry).second) fault = "the level is given twice";
    if (!fault.empty()) faults.add("level entry " + std::to_string(index) + ": " + fault);
  }
  reading.faults = faults.text();
  return reading;
}

// Written as text: every value is a whole number, so nothing needs escaping.
std::string write(const StatsTable& levels) {
  std::string text = "<?xml version=\"1.0\"?>\n<stats>\n";
  for (const auto& [key, stats] : levels) {
    text += "  <level order=\"" + std::to_string(key.order) + "\" number=\"" + std::to_string(key.number) +
            "\" best_time_ms=\"" + std::to_string(stats.bestTimeMs) + "\" fewest_moves=\"" +
            std::to_string(stats.fewestMoves) + "\"/>\n";
  }
  return text + "</stats>\n";
}

}  // namespace stats_file

// The stats reader on any file content: it never crashes, a damaged file is kept aside byte for
// byte, what it leaves behind (the older entries carried over to a catalogue that knows half the
// levels) loads cleanly without changing, and the format's writer gives text its reader takes
// back whole.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "game/player_stats.h"
#include "platform/core/files.h"

namespace {

bool isStorable(const StatsRecords& records) {
  for (const auto& [id, board] : records.boards) {
    if (!stats_file::isStorable(id, board)) return false;
  }
  for (const auto& [id, board] : records.playing) {
    if (!stats_file::isStorable(id, board)) return false;
  }
  for (const auto& [key, stats] : records.levels) {
    if (!stats_file::isStorable(key, stats)) return false;
  }
  return true;
}

void checkRoundTrip(const std::string& bytes) {
  const stats_file::Reading first = stats_file::read(bytes);
  if (!isStorable(first.records)) abort();
  const stats_file::Reading again = stats_file::read(stats_file::write(first.records));
  if (!again.faults.empty() || again.records != first.records) abort();
}

// Levels of an even number have a puzzle, the others none; a few of them share one.
std::optional<std::string> identityOf(int order, int number) {
  if (number % 2 != 0) return std::nullopt;
  char id[17];
  std::snprintf(id, sizeof id, "%016x", order * 1000 + number % 50);
  return std::string(id);
}

const std::string& statsPath() {
  static const std::string path = [] {
    fuzz::silenceLog();
    return fuzz::scratchFolder() + "/stats.xml";
  }();
  return path;
}

void checkFile(const std::string& bytes) {
  const std::string& path = statsPath();
  const std::string aside = path + ".bad";
  std::remove(aside.c_str());
  if (!platform::writeFileAtomic(path, bytes)) abort();

  PlayerStats stats;
  stats.load(path, identityOf);
  if (platform::fileExists(aside) && fuzz::contentOf(aside) != bytes) abort();

  std::remove(aside.c_str());
  const std::optional<std::string> left = fuzz::contentOf(path);
  stats.load(path, identityOf);
  if (platform::fileExists(aside) || fuzz::contentOf(path) != left) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::textOf(data, size));
  checkRoundTrip(bytes);
  checkFile(bytes);
  return 0;
}

// The best times reader on any file content: it never crashes, a damaged file is kept aside byte
// for byte, what it leaves behind loads cleanly without changing, and the format's writer gives
// text its reader takes back whole.
#include <cstdio>
#include <cstdlib>

#include "fuzz_support.h"
#include "game/player_stats.h"
#include "platform/core/files.h"

namespace {

void checkRoundTrip(const std::string& bytes) {
  const stats_file::Reading first = stats_file::read(bytes);
  for (const auto& [key, stats] : first.levels) {
    if (!stats_file::isStorable(key, stats)) abort();
  }
  const stats_file::Reading again = stats_file::read(stats_file::write(first.levels));
  if (!again.faults.empty() || again.levels != first.levels) abort();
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
  stats.load(path);
  if (platform::fileExists(aside) && fuzz::contentOf(aside) != bytes) abort();

  std::remove(aside.c_str());
  const std::optional<std::string> left = fuzz::contentOf(path);
  stats.load(path);
  if (platform::fileExists(aside) || fuzz::contentOf(path) != left) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(fuzz::textOf(data, size));
  checkRoundTrip(bytes);
  checkFile(bytes);
  return 0;
}

#include "game/player_stats.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

// The type is looked at first, so a missing file and one of another kind are told apart.
void PlayerStats::load(std::string path) {
  mPath = std::move(path);
  mLevels.clear();
  std::error_code error;
  const fs::file_type type = fs::status(mPath, error).type();
  if (type == fs::file_type::not_found) return;
  if (type != fs::file_type::regular) {
    return leaveAlone(error ? "cannot be examined (" + error.message() + ")" : "is not a regular file");
  }
  const platform::FileBytes bytes = platform::readFileBytes(mPath, kMaxFileBytes);
  if (bytes.tooLarge()) return moveAside(platform::largerThan(kMaxFileBytes));
  if (!bytes) return leaveAlone("cannot be read");
  stats_file::Reading reading = stats_file::read(*bytes);
  mLevels = std::move(reading.levels);
  if (!reading.faults.empty()) keepAside(*bytes, reading.faults);
}

// The copy is written before the file is rewritten from what could be read, so the player's bytes
// are never lost.
void PlayerStats::keepAside(const std::string& bytes, const std::string& faults) {
  const std::string aside = mPath + ".bad";
  if (const platform::WriteResult kept = platform::writeCopyAtomic(aside, bytes, mPath); !kept) {
    return leaveAlone("cannot be read whole (" + faults + ") nor kept as " + aside + " (" + kept.error + ")");
  }
  platform::log(mPath + " cannot be read whole (" + faults + "); kept as " + aside +
                ", the entries that could be read stay");
  save();
}

// Renamed rather than copied: a file too large to read is not read to copy it.
void PlayerStats::moveAside(const std::string& reason) {
  const std::string aside = mPath + ".bad";
  if (const platform::WriteResult moved = platform::moveFile(mPath, aside); !moved) {
    return leaveAlone(reason + " and cannot be moved to " + aside + " (" + moved.error + ")");
  }
  platform::log(mPath + " " + reason + "; moved unread to " + aside + ", the best times start afresh");
}

void PlayerStats::leaveAlone(const std::string& reason) {
  platform::log(mPath + " " + reason + "; left as it is, the best times are kept for this run only");
  mPath.clear();
}

NewBests PlayerStats::recordWin(int order, int level, double seconds, int moves) {
  const double ms = std::round(seconds * 1000.0);
  if (!(ms >= 0 && ms <= stats_file::kMaxTimeMs)) return {};  // also refuses NaN
  const LevelKey key{order, level};
  const LevelStats win{static_cast<std::int32_t>(ms), moves};
  if (!stats_file::isStorable(key, win)) return {};
  const auto [kept, first] = mLevels.try_emplace(key, win);
  const NewBests news{first || win.bestTimeMs < kept->second.bestTimeMs,
                      first || win.fewestMoves < kept->second.fewestMoves};
  if (news.time) kept->second.bestTimeMs = win.bestTimeMs;
  if (news.moves) kept->second.fewestMoves = win.fewestMoves;
  if (news.time || news.moves) save();
  return news;
}

std::optional<LevelStats> PlayerStats::best(int order, int level) const {
  const auto found = mLevels.find(LevelKey{order, level});
  if (found == mLevels.end()) return std::nullopt;
  return found->second;
}

void PlayerStats::save() const {
  if (!mPath.empty()) platform::writeFileAtomicLogged(mPath, stats_file::write(mLevels));
}

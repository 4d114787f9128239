#include "game/player_stats.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "game/unkept_progress.h"
#include "platform/core/files.h"
#include "platform/core/log.h"

namespace fs = std::filesystem;

namespace {

// Seconds of game time in whole milliseconds; nothing for a time that is negative, not a number
// or beyond stats_file::kMaxTimeMs.
std::optional<std::int32_t> storableMs(double seconds) {
  const double ms = std::round(seconds * 1000.0);
  if (!(ms >= 0 && ms <= stats_file::kMaxTimeMs)) return std::nullopt;  // also refuses NaN
  return static_cast<std::int32_t>(ms);
}

// `kept` with the wins of `more` counted in; `kept` as it is when the count or the time would pass
// what the file holds.
WinTally counted(const WinTally& kept, const WinTally& more) {
  const std::int64_t wins = static_cast<std::int64_t>(kept.wins) + more.wins;
  const std::int64_t time = static_cast<std::int64_t>(kept.timeMs) + more.timeMs;
  if (wins > stats_file::kMaxWins || time > stats_file::kMaxWinTimeMs) return kept;
  return {static_cast<std::int32_t>(wins), static_cast<std::int32_t>(time), kept.unhelped + more.unhelped};
}

}  // namespace

// The type is looked at first, so a missing file and one of another kind are told apart. The
// older entries are carried over before anything is written, so one write serves both.
void PlayerStats::load(std::string path, const IdentityOf& identityOf) {
  mPath = std::move(path);
  mRecords = {};
  std::error_code error;
  if (fs::is_symlink(fs::symlink_status(mPath, error))) return readThroughLink(identityOf);
  const fs::file_type type = fs::status(mPath, error).type();
  if (type == fs::file_type::not_found) return;
  if (type != fs::file_type::regular) {
    return leaveAlone(error ? "cannot be examined (" + error.message() + ")" : "is not a regular file");
  }
  const platform::FileBytes bytes = platform::readFileBytes(mPath, kMaxFileBytes);
  if (bytes.tooLarge()) return moveAside(platform::largerThan(kMaxFileBytes));
  if (!bytes) return leaveAlone("cannot be read");
  stats_file::Reading reading = stats_file::read(*bytes);
  mRecords = std::move(reading.records);
  const bool carried = carryOver(identityOf);
  if (!reading.faults.empty()) return keepAside(*bytes, reading.faults);
  if (carried) save();
}

// The game writes only regular files: what a link names is read, the link left as it is.
void PlayerStats::readThroughLink(const IdentityOf& identityOf) {
  const platform::FileBytes bytes = platform::readFileBytes(mPath, kMaxFileBytes);
  if (!bytes) return leaveAlone("is a symbolic link to nothing the game can read");
  stats_file::Reading reading = stats_file::read(*bytes);
  mRecords = std::move(reading.records);
  carryOver(identityOf);
  leaveAlone("is a symbolic link, which the game reads through and never writes over" +
             (reading.faults.empty() ? "" : "; it cannot be read whole (" + reading.faults + ")"));
}

// True when an entry was carried over.
bool PlayerStats::carryOver(const IdentityOf& identityOf) {
  bool carried = false;
  for (auto entry = mRecords.levels.begin(); entry != mRecords.levels.end();) {
    const auto& [key, stats] = *entry;
    const std::optional<std::string> identity = identityOf(key.order, key.number);
    if (!identity || !stats_file::isIdentity(*identity)) {
      ++entry;
      continue;
    }
    keepBetter(*identity, BoardBest{key.order, stats});
    entry = mRecords.levels.erase(entry);
    carried = true;
  }
  return carried;
}

// The copy is written before the file is rewritten from what could be read, so the player's bytes
// are never lost.
void PlayerStats::keepAside(const std::string& bytes, const std::string& faults) {
  const platform::KeptCopy kept = platform::keepCopyOf(mPath, bytes);
  if (!kept) return leaveAlone("cannot be read whole (" + faults + ") nor kept aside (" + kept.error + ")");
  platform::log(mPath + " cannot be read whole (" + faults + "); kept as " + kept.path +
                ", the entries that could be read stay");
  save();
}

// Renamed rather than copied: a file too large to read is not read to copy it.
void PlayerStats::moveAside(const std::string& reason) {
  const platform::KeptCopy moved = platform::moveAside(mPath);
  if (!moved) return leaveAlone(reason + " and cannot be moved aside (" + moved.error + ")");
  platform::log(mPath + " " + reason + "; moved unread to " + moved.path + ", the best times start afresh");
}

void PlayerStats::leaveAlone(const std::string& reason) {
  platform::log(mPath + " " + reason + "; left as it is, the best times are kept for this run only");
  mPath.clear();
  noteProgressNotKept();
}

NewBests PlayerStats::recordWin(const std::string& identity, int order, double seconds, int moves, bool helped) {
  const bool wasPlaying = mRecords.playing.erase(identity) > 0;
  const std::optional<std::int32_t> ms = storableMs(seconds);
  const BoardBest win{order, {ms.value_or(0), moves, helped}, {1, ms.value_or(0), helped ? 0 : 1}};
  const bool recorded = ms && stats_file::isStorable(identity, win);
  const NewBests news = recorded ? keepBetter(identity, win) : NewBests{};
  if (wasPlaying || recorded) save();
  return news;
}

// Each figure on its own, and the win counted; the board keeps the order it was first stored with.
NewBests PlayerStats::keepBetter(const std::string& identity, const BoardBest& win) {
  const auto [kept, first] = mRecords.boards.try_emplace(identity, win);
  if (!first) kept->second.tally = counted(stats_file::winsOf(kept->second), stats_file::winsOf(win));
  LevelStats& best = kept->second.best;
  const NewBests news{first || win.best.bestTimeMs < best.bestTimeMs, first || win.best.fewestMoves < best.fewestMoves};
  if (news.time) {
    best.bestTimeMs = win.best.bestTimeMs;
    best.bestTimeHelped = win.best.bestTimeHelped;
  }
  if (news.moves) best.fewestMoves = win.best.fewestMoves;
  return news;
}

std::optional<LevelStats> PlayerStats::best(const std::string& identity) const {
  const auto found = mRecords.boards.find(identity);
  if (found == mRecords.boards.end()) return std::nullopt;
  return found->second.best;
}

void PlayerStats::keepPlaying(const std::string& identity, int order, double seconds, int moves,
                              const HelpUsed& help) {
  const std::optional<std::int32_t> ms = storableMs(seconds);
  const BoardPlay play{order, {ms.value_or(0), moves, help.hints, help.solutionViews}};
  if (!ms || !stats_file::isStorable(identity, play)) return;
  const auto [kept, first] = mRecords.playing.try_emplace(identity, play);
  if (!first && kept->second == play) return;
  kept->second = play;
  save();
}

std::optional<PlayFigures> PlayerStats::playing(const std::string& identity) const {
  const auto found = mRecords.playing.find(identity);
  if (found == mRecords.playing.end()) return std::nullopt;
  return found->second.play;
}

void PlayerStats::forgetPlaying(const std::string& identity) {
  if (mRecords.playing.erase(identity) > 0) save();
}

void PlayerStats::recordDaily(const DailyKey& key, bool onTheDay) {
  if (!stats_file::isStorable(key)) return;
  const auto [kept, first] = mRecords.daily.try_emplace(key, DailyWin{onTheDay});
  if (!first && (kept->second.onTheDay || !onTheDay)) return;
  kept->second.onTheDay = onTheDay;
  save();
}

void PlayerStats::save() const {
  if (!mPath.empty() && !platform::writeFileAtomicLogged(mPath, stats_file::write(mRecords))) noteProgressNotKept();
}

#include "game/level_seeding.h"

#include <algorithm>
#include <optional>

#include "game/unkept_progress.h"
#include "platform/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// A rename costs a fraction of a write: they go in groups between looks at the clock.
constexpr std::size_t kRenamesPerLook = 8;

}  // namespace

void LevelSeeding::add(std::string path, std::shared_ptr<const platform::TextResource> seed) {
  queued_.push_back({std::move(path), std::move(seed)});
  if (state_ == State::Done) state_ = State::Writing;
}

bool LevelSeeding::step(std::chrono::microseconds budget) {
  if (done()) return false;
  const Clock::time_point began = Clock::now();
  do {
    switch (state_) {
      case State::Writing: writeNext(); break;
      case State::Syncing:
        if (!batch_.syncing()) state_ = State::Placing;
        break;
      case State::Placing: placeSome(kRenamesPerLook); break;
      case State::Done: break;
    }
  } while (state_ != State::Done && state_ != State::Syncing && Clock::now() - began < budget);
  ++steps_;
  longestStep_ = std::max(longestStep_, Clock::now() - began);
  if (state_ == State::Done) end(true);
  return state_ != State::Done;
}

bool LevelSeeding::finishBy(Clock::time_point deadline) {
  if (done()) return true;
  while (nextToWrite_ < queued_.size() && Clock::now() < deadline) writeNext();
  const bool written = nextToWrite_ == queued_.size();
  const std::optional<std::vector<platform::FailedWrite>> failed = batch_.commitBy(deadline);
  for (const platform::FailedWrite& write : failed.value_or(std::vector<platform::FailedWrite>{})) {
    fail(write.path, write.error);
  }
  state_ = State::Done;
  end(written && failed);
  return written && failed;
}

const std::string* LevelSeeding::pendingCopy(const std::string& path) const {
  const auto copy = std::find_if(queued_.begin(), queued_.end(), [&](const Copy& c) { return c.path == path; });
  return copy != queued_.end() ? &copy->seed->bytes : nullptr;
}

// The last write begins the sync of them all.
void LevelSeeding::writeNext() {
  if (nextToWrite_ < queued_.size()) {
    const Copy& copy = queued_[nextToWrite_++];
    if (const platform::WriteResult result = batch_.add(copy.path, copy.seed->bytes); !result) fail(copy.path, result.error);
  }
  if (nextToWrite_ < queued_.size()) return;
  batch_.beginSync();
  state_ = State::Syncing;
}

void LevelSeeding::placeSome(std::size_t count) {
  for (const platform::FailedWrite& failed : batch_.place(count)) fail(failed.path, failed.error);
  if (batch_.unplacedCount() == 0) state_ = State::Done;
}

// What could not be written is logged: the first failure in full, the others counted, so a full
// disk or a read-only folder gives two lines instead of one per level.
void LevelSeeding::fail(const std::string& path, const std::string& error) {
  if (failed_++ == 0) platform::log("cannot write " + path + " (" + error + ")");
  noteProgressNotKept();
}

// Past the deadline nothing is in place (the renames come after the sync): every copy is left to
// the next start.
void LevelSeeding::end(bool placed) {
  if (!placed) {
    platform::log("level files not seeded: the run ended before their copies were synced; the next start writes the " +
                  std::to_string(queued_.size()) + " of them again");
  } else {
    logSeeded();
  }
  queued_.clear();
  nextToWrite_ = 0;
  failed_ = 0;
}

void LevelSeeding::logSeeded() const {
  if (failed_ >= 2) {
    const int more = failed_ - 1;
    platform::log(std::to_string(more) + (more == 1 ? " more level file" : " more level files") +
                  " could not be written");
  }
  const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(longestStep_).count();
  platform::log("level files seeded: " + std::to_string(queued_.size() - static_cast<std::size_t>(failed_)) + " in " +
                std::to_string(steps_) + " steps, the longest " + std::to_string(longest / 1000) + "." +
                std::to_string(longest % 1000 / 100) + " ms");
}

// The level files of a first start: copies of the shipped seeds, written after the first screen
// shows instead of before it. Until a copy is in place its level plays from the seed in memory
// (and the editor lists it from there), and once the seeding is over the folder holds what a
// start that wrote them all at once would have left. The steps: the copies written as
// temporaries, a piece per frame; one sync of them all; the renames, a piece per frame, never
// over a level file the game wrote in the meantime.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets.h"
#include "platform/core/files.h"

class LevelSeeding {
 public:
  LevelSeeding() = default;
  LevelSeeding(const LevelSeeding&) = delete;
  LevelSeeding& operator=(const LevelSeeding&) = delete;
  // How long a run that ends early waits for what is left, its window already gone: the sync
  // of an idle disk takes a fraction of a second, and one that takes longer is not waited for.
  static constexpr std::chrono::seconds kEndOfRunWait{3};

  // What is left is done as the run ends, within kEndOfRunWait; past it the next start, which
  // removes the temporaries and copies every missing level file, does it again.
  ~LevelSeeding() { finishBy(std::chrono::steady_clock::now() + kEndOfRunWait); }

  // A level file to write at `path` with the bytes of `seed`.
  void add(std::string path, std::shared_ptr<const platform::TextResource> seed);
  // Works on the next steps for about `budget`, at least one file's worth; false once all is done.
  bool step(std::chrono::microseconds budget);
  // Does everything left at once, waiting for the sync as long as it takes.
  void finish() { finishBy(std::chrono::steady_clock::time_point::max()); }
  // Does everything left at once unless `deadline` passes first: then what is not yet in place is
  // left to the next start. True when every copy went in place (or failed for good).
  bool finishBy(std::chrono::steady_clock::time_point deadline);
  bool done() const { return state_ == State::Done || (state_ == State::Writing && queued_.empty()); }
  // While the sync runs, the next step has nothing to do but look whether it is over.
  bool waitingForSync() const { return state_ == State::Syncing; }
  // The bytes of the copy queued for `path` until the seeding is over; nothing for a path with
  // no copy.
  const std::string* pendingCopy(const std::string& path) const;

 private:
  enum class State { Writing, Syncing, Placing, Done };
  struct Copy {
    std::string path;
    std::shared_ptr<const platform::TextResource> seed;
  };
  void writeNext();
  void placeSome(std::size_t count);
  void fail(const std::string& path, const std::string& error);
  void end(bool placed);
  void logSeeded() const;

  std::vector<Copy> queued_;
  std::size_t nextToWrite_ = 0;
  platform::AtomicWriteBatch batch_;
  State state_ = State::Writing;
  int failed_ = 0;
  std::size_t steps_ = 0;
  std::chrono::steady_clock::duration longestStep_{};
};

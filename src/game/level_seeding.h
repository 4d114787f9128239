// The level files of a first start: copies of the shipped seeds, written after the first screen
// shows instead of before it. Until a copy is in place its level plays from the seed in memory,
// and once the seeding is over the folder holds what a start that wrote them all at once would
// have left. The steps: the copies written as temporaries, a piece per frame; one sync of them
// all; the renames, a piece per frame, never over a level file the game wrote in the meantime.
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
  // What is left is done at once: a run that ends (or a scene that reads the folder) early still
  // leaves every level file in place.
  ~LevelSeeding() { finish(); }

  // A level file to write at `path` with the bytes of `seed`.
  void add(std::string path, std::shared_ptr<const platform::TextResource> seed);
  // Works on the next steps for about `budget`, at least one file's worth; false once all is done.
  bool step(std::chrono::microseconds budget);
  // Waits for the sync and does everything left.
  void finish();
  bool done() const { return state_ == State::Done || (state_ == State::Writing && queued_.empty()); }
  // While the sync runs, the next step has nothing to do but look whether it is over.
  bool waitingForSync() const { return state_ == State::Syncing; }

 private:
  enum class State { Writing, Syncing, Placing, Done };
  struct Copy {
    std::string path;
    std::shared_ptr<const platform::TextResource> seed;
  };
  void writeNext();
  void placeSome(std::size_t count);
  void fail(const std::string& path, const std::string& error);
  void end();

  std::vector<Copy> queued_;
  std::size_t nextToWrite_ = 0;
  platform::AtomicWriteBatch batch_;
  State state_ = State::Writing;
  int failed_ = 0;
  std::size_t steps_ = 0;
  std::chrono::steady_clock::duration longestStep_{};
};

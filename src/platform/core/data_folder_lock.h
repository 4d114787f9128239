// One running game per player's folder: a lock file in the folder, held with flock while the game
// runs. The kernel drops the lock with the last descriptor, so a game that was killed never
// leaves a lock behind.
#pragma once

#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class State {
    Held,         // this process alone has the folder
    Taken,        // another process holds it
    Unavailable,  // the lock file cannot be made or opened (an unwritable folder); nothing holds it
  };

  // Tries once, without waiting, to lock the file `fileName` of `folder` (made when missing).
  DataFolderLock(const std::string& folder, const std::string& fileName);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is not held (for Taken and Unavailable).
  const std::string& reason() const { return reason_; }

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace platform

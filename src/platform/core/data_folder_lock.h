// One running game per player's folder. The folder itself is locked with flock, on a descriptor
// of the folder opened for reading: no file put in the folder (a link, a pipe, another user's
// file in the lock file's place) can get around that lock. The lock file beside it is locked as
// well where it is a regular file, which keeps out an earlier game that locks only the file; on a
// file system that cannot lock a folder (NFS) that file alone is the lock. The kernel drops the
// locks with the last descriptor, so a game that was killed never leaves a lock behind.
#pragma once

#include <string>

namespace platform {

class DataFolderLock {
 public:
  enum class State {
    Held,         // this process alone has the folder
    Taken,        // another process holds it
    Unavailable,  // no lock can be had (a folder that cannot be opened): nothing may be written
  };

  // Tries once, without waiting, to lock `folder` and the file `fileName` in it (made when missing).
  DataFolderLock(const std::string& folder, const std::string& fileName);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  State state() const { return state_; }
  // Why the lock is not held (Taken and Unavailable); when it is, which of the folder and the lock
  // file does not lock and why (empty when both do).
  const std::string& reason() const { return reason_; }

 private:
  int folderFd_ = -1;
  int fileFd_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

}  // namespace platform

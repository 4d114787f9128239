#include "platform/core/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

// Read and write where the folder allows it; a folder that is read-only still lets an existing
// lock file be opened for reading, and flock works on either.
int openLockFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  return fd;
}

int lockWithoutWaiting(int fd) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  return result;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder, const std::string& fileName) {
  const std::string path = folder + "/" + fileName;
  fd_ = openLockFile(path);
  if (fd_ < 0) {
    reason_ = "cannot open " + path + ": " + std::strerror(errno);
    return;
  }
  if (lockWithoutWaiting(fd_) == 0) {
    state_ = State::Held;
    return;
  }
  const int error = errno;
  state_ = error == EWOULDBLOCK ? State::Taken : State::Unavailable;
  reason_ = state_ == State::Taken ? path + " is held by another process"
                                   : "cannot lock " + path + ": " + std::strerror(error);
  ::close(fd_);
  fd_ = -1;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform

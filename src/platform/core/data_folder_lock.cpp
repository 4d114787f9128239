#include "platform/core/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <utility>

namespace platform {
namespace {

// One lock tried: the descriptor that holds it, or the error and why.
struct Attempt {
  int fd = -1;
  int error = 0;        // of the call that failed
  bool opened = false;  // it could be opened: what failed, if anything, was the lock
  std::string why;

  bool heldElsewhere() const { return opened && error == EWOULDBLOCK; }
};

std::string openError(const std::string& path, int error) {
  return "cannot open " + path + ": " + std::strerror(error);
}

// Keeps `fd` when the lock is had; closes it otherwise.
Attempt lockWithoutWaiting(int fd, const std::string& path) {
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) return {fd, 0, true, {}};
  const int error = errno;
  ::close(fd);
  const std::string why = error == EWOULDBLOCK ? path + " is held by another process"
                                               : "cannot lock " + path + ": " + std::strerror(error);
  return {-1, error, true, why};
}

Attempt lockFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return {-1, errno, false, openError(folder, errno)};
  return lockWithoutWaiting(fd, folder);
}

// Read and write where the folder allows it; a folder that is read-only still lets an existing
// lock file be opened for reading, and flock works on either. Never through a link, never waiting
// for a FIFO's other end, and nothing but a regular file. Made when missing if `create`.
Attempt lockFile(const std::string& path, bool create) {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(path.c_str(), O_RDWR | (create ? O_CREAT : 0) | kFlags, 0644);
  if (fd < 0) fd = ::open(path.c_str(), O_RDONLY | kFlags);
  if (fd < 0 && errno == ELOOP) return {-1, errno, false, path + " is a symbolic link"};  // O_NOFOLLOW's refusal
  if (fd < 0) return {-1, errno, false, openError(path, errno)};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return {-1, 0, false, path + " is not a regular file"};
  }
  return lockWithoutWaiting(fd, path);
}

using State = DataFolderLock::State;

struct Outcome {
  State state;
  std::string reason;
};

// The folder's lock decides; the file's counts where the folder opens but its file system cannot
// lock it. A folder that cannot be opened at all (a player without read permission on it) gives
// no lock even when the file locks: another player's game may hold the folder's lock alone.
Outcome outcome(const Attempt& onFolder, const Attempt& onFile) {
  if (onFolder.heldElsewhere()) return {State::Taken, onFolder.why};
  if (onFile.heldElsewhere()) return {State::Taken, onFile.why};
  if (onFolder.fd >= 0) return {State::Held, onFile.fd >= 0 ? "" : onFile.why + "; the folder itself is locked"};
  if (onFolder.opened && onFile.fd >= 0) return {State::Held, onFolder.why + "; the lock file alone is locked"};
  return {State::Unavailable, onFile.why.empty() ? onFolder.why : onFolder.why + "; " + onFile.why};
}

void closeAll(std::initializer_list<int> fds) {
  for (const int fd : fds) {
    if (fd >= 0) ::close(fd);
  }
}

}  // namespace

// Where the folder cannot be opened nothing is made in it: the file is looked at only to tell
// whether an earlier game holds it.
DataFolderLock::DataFolderLock(const std::string& folder, const std::string& fileName) {
  const Attempt onFolder = lockFolder(folder);
  const Attempt onFile = onFolder.heldElsewhere() ? Attempt{} : lockFile(folder + "/" + fileName, onFolder.opened);
  Outcome decided = outcome(onFolder, onFile);
  state_ = decided.state;
  reason_ = std::move(decided.reason);
  if (state_ == State::Held) {
    folderFd_ = onFolder.fd;
    fileFd_ = onFile.fd;
  } else {
    closeAll({onFolder.fd, onFile.fd});
  }
}

DataFolderLock::~DataFolderLock() { closeAll({folderFd_, fileFd_}); }

}  // namespace platform

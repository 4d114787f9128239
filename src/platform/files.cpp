#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/log.h"
#include "platform/text.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

std::string& shipped() {
  static std::string path;
  return path;
}

std::string& persistent() {
  static std::string path;
  return path;
}

std::string& folderName() {
  static std::string name = "game";
  return name;
}

// The environment variable that points at another shipped data folder: <NAME>_DATA_DIR, with
// whatever is neither letter nor digit as '_'.
std::string dataVariable() {
  std::string variable = folderName();
  for (char& c : variable) {
    const auto u = static_cast<unsigned char>(c);
    c = std::isalnum(u) ? static_cast<char>(std::toupper(u)) : '_';
  }
  return variable + "_DATA_DIR";
}

std::string executableFolder() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : exe.parent_path().string();
}

std::string defaultShippedPath() {
  if (const char* env = std::getenv(dataVariable().c_str()); env && *env) return env;
  std::string exe = executableFolder();
  if (folderExists(exe + "/data")) return exe + "/data";
  return (fs::path(exe) / ".." / "share" / folderName()).lexically_normal().string();
}

std::string defaultPersistentPath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + folderName();
  const char* home = std::getenv("HOME");
  return std::string(home && *home ? home : ".") + "/.local/share/" + folderName();
}

std::string systemError(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

// Writes everything, retrying short writes and interrupted calls.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

void setDataFolderName(std::string name) {
  if (!name.empty()) folderName() = std::move(name);
}

const std::string& shippedDataPath() {
  if (shipped().empty()) shipped() = defaultShippedPath();
  return shipped();
}

void setShippedDataPath(std::string path) { shipped() = std::move(path); }

const std::string& persistentDataPath() {
  if (persistent().empty()) {
    persistent() = defaultPersistentPath();
    createFolder(persistent());
  }
  return persistent();
}

void setPersistentDataPath(std::string path) { persistent() = std::move(path); }

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool createFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  return folderExists(path);
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Opened without blocking, so a FIFO (or a link to one) in a file's place is refused at once
// instead of waiting for a writer; for a regular file the flag changes nothing.
std::optional<std::string> readFileBytes(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string bytes;
  bytes.resize(static_cast<size_t>(info.st_size));
  size_t filled = 0;
  // The size is a hint: a file that grows or shrinks while it is read is still read whole.
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() + 4096);
    ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      if (n < 0) return std::nullopt;
      bytes.resize(filled);
      return bytes;
    }
    filled += static_cast<size_t>(n);
  }
}

std::optional<std::string> readTextFile(const std::string& path) {
  auto bytes = readFileBytes(path);
  if (bytes && text::hasByteOrderMark(*bytes)) bytes->erase(0, 3);
  return bytes;
}

void syncFolder(const std::string& path) {
  if (int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

namespace {

// The rename replaces whatever has the name: a regular file or nothing may be replaced, a link,
// device, pipe, socket or folder may not. A name that cannot be examined is left to the rename.
bool replaceable(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode);
}

}  // namespace

WriteResult writeFileAtomic(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  fs::path target(path);
  fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::string name = target.filename().string();
  name.insert(0, 1, '.');
  name.append(".XXXXXX");
  std::string temp = (folder / name).string();

  int fd = ::mkstemp(temp.data());
  if (fd < 0) return {false, systemError("cannot create temporary file")};
  ::fchmod(fd, 0644);

  std::string error;
  if (!writeAll(fd, bytes)) error = systemError("write failed");
  else if (::fsync(fd) != 0) error = systemError("fsync failed");
  if (::close(fd) != 0 && error.empty()) error = systemError("close failed");
  if (error.empty() && !replaceable(path)) error = "not a regular file";
  if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0) error = systemError("rename failed");
  if (!error.empty()) {
    ::unlink(temp.c_str());
    return {false, error};
  }
  if (folderSync == FolderSync::Now) syncFolder(folder.string());
  return {};
}

bool writeFileAtomicLogged(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  WriteResult result = writeFileAtomic(path, bytes, folderSync);
  // Every settings change rewrites the same file: one line per path and reason is enough.
  if (!result) {
    const std::string line = "cannot write " + path + " (" + result.error + ")";
    logOnce(line, line);
  }
  return result.ok;
}

}  // namespace platform

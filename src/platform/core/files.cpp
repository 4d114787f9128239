#include "platform/core/files.h"
#ifdef __EMSCRIPTEN__
#include "platform/core/browser_storage.h"
#endif

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <vector>

#include "platform/core/context_parts.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

// The data folders are the current context's (context.h).
std::string& shipped() { return requiredContextParts("the shipped data folder").shippedPath; }
std::string& persistent() { return requiredContextParts("the player's data folder").persistentPath; }
std::string& folderName() { return requiredContextParts("the data folders' name").dataFolderName; }
std::string& refusal() { return requiredContextParts("the refusal of writes").writesRefusal; }

bool writesAreRefused() {
  const ContextParts* parts = currentContextParts();
  return parts && !parts->writesRefusal.empty();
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

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

// The user's home from the password database, for a process started without HOME.
std::optional<std::string> passwordDatabaseHome() {
  const long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(hint > 0 ? static_cast<size_t>(hint) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return std::nullopt;
  return isAbsolute(found->pw_dir) ? std::optional<std::string>(found->pw_dir) : std::nullopt;
}

// Only absolute folders count: a relative one would put the player's files under whatever folder
// the game was started from.
std::optional<std::string> userDataHome() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); isAbsolute(xdg)) return xdg;
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return std::string(home) + "/.local/share";
  if (std::optional<std::string> home = passwordDatabaseHome()) return *home + "/.local/share";
  return std::nullopt;
}

// Without any home the game keeps nothing: nothing can be made under /dev/null, so every write
// fails (and is logged) instead of landing somewhere the player would never look.
std::string defaultPersistentPath() {
  if (std::optional<std::string> home = userDataHome()) return *home + "/" + folderName();
  log("no folder for the player's files: XDG_DATA_HOME is not an absolute path, HOME is not set and the "
      "password database names no home; nothing is kept this run");
  return "/dev/null/" + folderName();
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

// Reads what is left of the file, stopping one byte past `maxBytes`: the size fstat gave is a hint,
// and a file that grows while it is read is still refused once it passes the cap.
FileBytes readUpTo(int fd, std::size_t sizeHint, std::size_t maxBytes) {
  FileBytes result{ReadStatus::Read, {}};
  std::string& bytes = result.bytes;
  bytes.resize(std::min(sizeHint, maxBytes) + 1);
  size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) {
      if (filled > maxBytes) return {ReadStatus::TooLarge, {}};
      bytes.resize(std::min(bytes.size() + 4096, maxBytes + 1));
    }
    ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return {};
    if (n == 0) break;
    filled += static_cast<size_t>(n);
  }
  bytes.resize(filled);
  return result;
}

// The permissions of the regular file at `path`; nothing when there is none. A path that names
// something else is an error: a write never goes over what is not a regular file.
std::optional<mode_t> regularFileMode(const std::string& path, std::string& error) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) error = systemError("cannot examine the file");
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) error = "not a regular file";
  return S_ISREG(info.st_mode) ? std::optional<mode_t>(info.st_mode & 0777) : std::nullopt;
}

// "." + the file's name + "." + 6 letters or digits, created anew in the file's folder. Made with
// 0666, so the kernel applies the umask (and a default ACL) as for any new file.
int createTemporary(const fs::path& folder, const std::string& name, std::string& temp) {
  static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string suffix(kTemporarySuffixLength, ' ');
    for (char& c : suffix) c = kLetters[pick(random)];
    temp = (folder / ("." + name + "." + suffix)).string();
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// How a temporary file is written: flushed to the disk before its rename, or left for one sync
// of a whole batch.
enum class DataSync { Now, Later };

// Writes `bytes` into a new temporary file in the folder of `path`, named after it, and names it
// in `temp`. The file gets the permissions `mode`; without them it has those of any new file. On
// failure nothing is left behind.
WriteResult writeTemporary(const std::string& path, std::string_view bytes, std::optional<mode_t> mode,
                           DataSync dataSync, std::string& temp) {
  if (writesAreRefused()) return {false, writesRefusal()};
  std::string error;
  const fs::path target(path);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  int fd = createTemporary(folder, target.filename().string(), temp);
  if (fd < 0) return {false, systemError("cannot create temporary file")};

  if (mode && ::fchmod(fd, *mode) != 0) error = systemError("cannot set the permissions");
  else if (!writeAll(fd, bytes)) error = systemError("write failed");
  else if (dataSync == DataSync::Now && ::fsync(fd) != 0) error = systemError("fsync failed");
  if (::close(fd) != 0 && error.empty()) error = systemError("close failed");
  if (error.empty()) return {};
  ::unlink(temp.c_str());
  return {false, error};
}

std::string folderOf(const std::string& path) {
  const fs::path target(path);
  return target.has_parent_path() ? target.parent_path().string() : std::string(".");
}

// Renames a written temporary over `path`; on failure the temporary is removed.
WriteResult renameInPlace(const std::string& temp, const std::string& path) {
  if (::rename(temp.c_str(), path.c_str()) == 0) return {};
  WriteResult failed{false, systemError("rename failed")};
  ::unlink(temp.c_str());
  return failed;
}

// Writes a temporary file that is to replace the regular file at `path` (or be a new one), with its
// permissions; refuses a path where something other than a regular file stands.
WriteResult writeReplacement(const std::string& path, std::string_view bytes, DataSync dataSync, std::string& temp) {
  std::string error;
  const std::optional<mode_t> mode = regularFileMode(path, error);
  if (!error.empty()) return {false, error};
  return writeTemporary(path, bytes, mode, dataSync, temp);
}

// Writes through a temporary file renamed over `path`.
WriteResult writeAtomic(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  std::string temp;
  WriteResult result = writeReplacement(path, bytes, DataSync::Now, temp);
  if (result) result = renameInPlace(temp, path);
  if (result && folderSync == FolderSync::Now) syncFolder(folderOf(path));
#ifdef __EMSCRIPTEN__
  if (result) scheduleBrowserStorageSync();
#endif
  return result;
}

// Makes every file of `temps` durable: one sync of the file system they are on, or, where that
// fails, an fsync of each.
void syncAll(const std::vector<std::string>& temps) {
  if (temps.empty()) return;
#ifndef __EMSCRIPTEN__  // the browser's file system has no syncfs; its fsync is all there is
  const int any = ::open(temps.front().c_str(), O_RDONLY | O_CLOEXEC);
  const bool synced = any >= 0 && ::syncfs(any) == 0;
  if (any >= 0) ::close(any);
  if (synced) return;
#endif
  for (const std::string& temp : temps) {
    if (int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
  }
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

void refuseWrites(std::string reason) { refusal() = reason.empty() ? "writes are refused" : std::move(reason); }

const std::string& writesRefusal() { return refusal(); }

bool folderExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool createFolder(const std::string& path) {
  std::error_code ec;
  if (!writesAreRefused()) fs::create_directories(path, ec);
  return folderExists(path);
}

bool fileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// Opened without blocking, so a FIFO (or a link to one) in a file's place is refused at once
// instead of waiting for a writer; for a regular file the flag changes nothing.
FileBytes readFileBytes(const std::string& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {};
  struct stat info {};
  FileBytes result;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    const auto size = static_cast<std::size_t>(info.st_size);
    result = size > maxBytes ? FileBytes{ReadStatus::TooLarge, {}} : readUpTo(fd, size, maxBytes);
  }
  ::close(fd);
  return result;
}

std::string largerThan(std::size_t maxBytes) { return "is larger than " + std::to_string(maxBytes) + " bytes"; }

FileBytes readTextFile(const std::string& path, std::size_t maxBytes) {
  FileBytes read = readFileBytes(path, maxBytes);
  if (read && text::hasByteOrderMark(*read)) read->erase(0, 3);
  return read;
}

void syncFolder(const std::string& path) {
  if (int dir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

namespace {

// The file name a temporary ".<name>.XXXXXX" was written for; empty for any other name.
std::string_view temporaryOf(std::string_view file) {
  const size_t suffix = kTemporarySuffixLength + 1;
  if (file.size() < suffix + 2 || file[0] != '.' || file[file.size() - suffix] != '.') return {};
  const std::string_view letters = file.substr(file.size() - kTemporarySuffixLength);
  const bool alnum =
      std::all_of(letters.begin(), letters.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
  return alnum ? file.substr(1, file.size() - suffix - 1) : std::string_view();
}

}  // namespace

void removeStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs) {
  if (writesAreRefused()) return;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::string file = entry.path().filename().string();
    const std::string_view name = temporaryOf(file);
    const bool regular = entry.symlink_status(ec).type() == fs::file_type::regular;
    if (!name.empty() && isOurs(name) && regular) fs::remove(entry.path(), ec);
  }
}

WriteResult removeFile(const std::string& path) {
  if (writesAreRefused()) return {false, writesRefusal()};
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return {false, systemError("cannot remove")};
#ifdef __EMSCRIPTEN__
  scheduleBrowserStorageSync();
#endif
  return {};
}

WriteResult writeFileAtomic(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  return writeAtomic(path, bytes, folderSync);
}

namespace {

// Renames `from` to `to` unless something stands at `to`, which then fails with EEXIST: renameat2
// with RENAME_NOREPLACE, else a hard link and an unlink (a kill between the two leaves a temporary
// the next start removes), else, on a file system with neither (the browser's), a look first. The
// look holds because one game at a time writes the folder (its lock), from one thread.
int renameWithoutReplacing(const char* from, const char* to) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
#ifndef __EMSCRIPTEN__
  if (::link(from, to) == 0) return ::unlink(from), 0;
  if (errno != EPERM && errno != ENOSYS && errno != EOPNOTSUPP && errno != EMLINK) return -1;
#endif
  struct stat info {};
  if (::lstat(to, &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return ::rename(from, to);
}

// Puts a synced temporary in place. A regular file already at `path` was written after the copy
// was made, so it stays and the copy goes; anything else in the way is a failure.
WriteResult placeCopy(const std::string& temp, const std::string& path) {
  if (renameWithoutReplacing(temp.c_str(), path.c_str()) == 0) return {};
  WriteResult result{false, systemError("rename failed")};
  struct stat info {};
  if (errno == EEXIST && ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) result = {};
  ::unlink(temp.c_str());
  return result;
}

// The permissions of the file `path` names, through a link; nothing when it is no regular file.
std::optional<mode_t> modeThroughLinks(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return info.st_mode & 0777;
}

// Renames `from` to the first kept-copy name of `original` where nothing stands; on failure
// `from` stays where it is.
KeptCopy renameAside(const std::string& from, const std::string& original) {
  if (writesAreRefused()) return {{}, writesRefusal()};
  for (int k = 1; k <= kMaxKeptCopies; ++k) {
    const std::string name = keptCopyName(original, k);
    if (renameWithoutReplacing(from.c_str(), name.c_str()) == 0) {
      syncFolder(folderOf(name));
#ifdef __EMSCRIPTEN__
      scheduleBrowserStorageSync();
#endif
      return {name, {}};
    }
    if (errno != EEXIST) return {{}, systemError("rename failed")};
  }
  return {{}, "every name from " + keptCopyName(original, 1) + " to " + keptCopyName(original, kMaxKeptCopies) +
                  " holds an earlier copy"};
}

// Starts the system's `sync -f <file>`, one sync of the file system that holds `file`; -1 where
// no process can be started. The program is named by its full path, never looked up on PATH.
int startSyncProcess([[maybe_unused]] const std::string& file) {
#ifdef __EMSCRIPTEN__
  return -1;
#else
  std::string program = "/usr/bin/sync", option = "-f", target = file;
  if (::access(program.c_str(), X_OK) != 0) program = "/bin/sync";
  char* argv[] = {program.data(), option.data(), target.data(), nullptr};
  pid_t pid = -1;
  return ::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) == 0 ? pid : -1;
#endif
}

// Nothing while the process runs (waited for when `block`), else whether it exited with status 0;
// a process that cannot be waited for counts as ended, unsuccessfully.
std::optional<bool> processExit(int pid, bool block) {
  int status = 0;
  pid_t got = -1;
  do got = ::waitpid(pid, &status, block ? 0 : WNOHANG);
  while (got < 0 && errno == EINTR);
  if (got == 0) return std::nullopt;
  return got == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

AtomicWriteBatch::~AtomicWriteBatch() {
  if (syncProcess_ >= 0) processExit(syncProcess_, true);
  for (const std::vector<Pending>* files : {&added_, &synced_}) {
    for (const Pending& file : *files) ::unlink(file.temp.c_str());
  }
}

WriteResult AtomicWriteBatch::add(const std::string& path, std::string_view bytes) {
  Pending file{path, {}};
  WriteResult result = writeReplacement(path, bytes, DataSync::Later, file.temp);
  if (result) added_.push_back(std::move(file));
  return result;
}

void AtomicWriteBatch::beginSync() {
  if (syncProcess_ >= 0 || added_.empty()) return;
  syncProcess_ = startSyncProcess(added_.front().temp);
  if (syncProcess_ < 0) endSync(false);
}

bool AtomicWriteBatch::syncing() {
  if (syncProcess_ < 0) return false;
  const std::optional<bool> succeeded = processExit(syncProcess_, false);
  if (!succeeded) return true;
  syncProcess_ = -1;
  endSync(*succeeded);
  return false;
}

// What the sync covered is synced; a sync that could not run or failed is made good here.
void AtomicWriteBatch::endSync(bool synced) {
  if (!synced) {
    std::vector<std::string> temps;
    for (const Pending& file : added_) temps.push_back(file.temp);
    syncAll(temps);
  }
  synced_.insert(synced_.end(), std::make_move_iterator(added_.begin()), std::make_move_iterator(added_.end()));
  added_.clear();
}

std::vector<FailedWrite> AtomicWriteBatch::place(std::size_t count) {
  std::vector<FailedWrite> failed;
  const size_t n = std::min(count, synced_.size());
  for (size_t i = 0; i < n; ++i) {
    const Pending& file = synced_[i];
    if (WriteResult placed = placeCopy(file.temp, file.path); !placed) failed.push_back({file.path, placed.error});
    const std::string folder = folderOf(file.path);
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end()) folders_.push_back(folder);
  }
  synced_.erase(synced_.begin(), synced_.begin() + static_cast<std::ptrdiff_t>(n));
  if (!synced_.empty() || folders_.empty()) return failed;
  for (const std::string& folder : folders_) syncFolder(folder);
  folders_.clear();
#ifdef __EMSCRIPTEN__
  scheduleBrowserStorageSync();
#endif
  return failed;
}

std::optional<std::vector<FailedWrite>> AtomicWriteBatch::commitBy(std::chrono::steady_clock::time_point deadline) {
  constexpr std::chrono::milliseconds kLook{5};  // how often the sync is looked at
  if (std::chrono::steady_clock::now() < deadline) beginSync();
  while (syncing() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(kLook);
  if (syncProcess_ >= 0 || !added_.empty()) {
    letGo();
    return std::nullopt;
  }
  return place(synced_.size());
}

// The sync process is not waited for: it ends on its own, and the system takes its exit status
// once this process is gone.
void AtomicWriteBatch::letGo() {
  syncProcess_ = -1;
  added_.clear();
  synced_.clear();
  folders_.clear();
}


std::string keptCopyName(const std::string& path, int k) {
  return path + ".bad" + (k == 1 ? std::string() : "." + std::to_string(k));
}

KeptCopy keepCopyOf(const std::string& original, std::string_view bytes) {
  std::string temp;
  const WriteResult written =
      writeTemporary(keptCopyName(original, 1), bytes, modeThroughLinks(original), DataSync::Now, temp);
  if (!written) return {{}, written.error};
  KeptCopy kept = renameAside(temp, original);
  if (!kept) ::unlink(temp.c_str());
  return kept;
}

KeptCopy moveAside(const std::string& original) { return renameAside(original, original); }

namespace {

// Every settings change rewrites the same file: one line per path and reason is enough.
bool logFailedWrite(const std::string& path, const WriteResult& result) {
  if (!result) {
    const std::string line = "cannot write " + path + " (" + result.error + ")";
    logOnce(line, line);
  }
  return result.ok;
}

}  // namespace

bool writeFileAtomicLogged(const std::string& path, std::string_view bytes, FolderSync folderSync) {
  return logFailedWrite(path, writeFileAtomic(path, bytes, folderSync));
}

}  // namespace platform

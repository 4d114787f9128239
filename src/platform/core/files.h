// Files and folders: the two data folders, existence tests, whole-file reads and the atomic
// write that every writer of the game goes through. The data folders and their name belong to
// the current context (context.h); without one, asking for or setting them aborts.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline constexpr char kDirSeparator = '/';

// The name of the game's own folders ("velmora"), given once at start before either data folder
// is asked for; the default folders below are made of it. Without a name they are made of "game".
void setDataFolderName(std::string name);

// The read-only folder of shipped packs, without a trailing separator. By default: the
// <NAME>_DATA_DIR environment variable (the name in upper case, '_' for anything but letters and
// digits: VELMORA_DATA_DIR), else "data" next to the executable, else "../share/<name>" relative
// to it (an installed tree).
const std::string& shippedDataPath();
void setShippedDataPath(std::string path);

// The player's folder, without a trailing separator: $XDG_DATA_HOME/<name>, else
// $HOME/.local/share/<name> (the folder SDL_GetPrefPath names), with the home of the password
// database when HOME is not set; a relative XDG_DATA_HOME or HOME is ignored. Created on first
// use. With no home at all one line is logged and the folder is one nothing can be written in.
const std::string& persistentDataPath();
void setPersistentDataPath(std::string path);

// From now on every write, move, removal and new folder is refused with `reason` and changes
// nothing on the disk; reads go on as before. For a game that cannot lock its player's folder: it
// plays on without keeping anything rather than write beside another game.
void refuseWrites(std::string reason);
// Why writes are refused; empty while they are not.
const std::string& writesRefusal();

bool folderExists(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards (while writes are
// refused, when it exists already).
bool createFolder(const std::string& path);
// True for an existing regular file (a folder of that name is not a file).
bool fileExists(const std::string& path);

// How a whole-file read ended: a file larger than its reader's cap is not read at all, so a huge
// file in a game file's place costs nothing but a look at its size.
enum class ReadStatus { Read, Unreadable, TooLarge };

// The outcome of a whole-file read; used like an optional: true, and *bytes, when it was read.
struct FileBytes {
  ReadStatus status = ReadStatus::Unreadable;
  std::string bytes;
  explicit operator bool() const { return status == ReadStatus::Read; }
  std::string& operator*() { return bytes; }
  const std::string& operator*() const { return bytes; }
  std::string* operator->() { return &bytes; }
  const std::string* operator->() const { return &bytes; }
  bool tooLarge() const { return status == ReadStatus::TooLarge; }
  std::string value_or(std::string fallback) const { return *this ? bytes : fallback; }
};

// Caps for the readers: each names the largest file its reader takes.
inline constexpr std::size_t kKiB = 1024;
inline constexpr std::size_t kMiB = 1024 * kKiB;

// "is larger than N bytes": the reason a reader logs when a file passes its cap.
std::string largerThan(std::size_t maxBytes);

// The whole file as bytes when it is a regular file of at most `maxBytes` bytes.
FileBytes readFileBytes(const std::string& path, std::size_t maxBytes);
// The whole file as UTF-8 text with a leading byte-order mark removed.
FileBytes readTextFile(const std::string& path, std::size_t maxBytes);

struct WriteResult {
  bool ok = true;
  std::string error;  // the reason, when !ok
  explicit operator bool() const { return ok; }
};

// Whether a write also fsyncs its folder, making the rename itself durable. A writer of many files
// into one folder (the level editor saving its list) says Later and calls syncFolder once at the end.
enum class FolderSync { Now, Later };

// The temporary file of a write to "<folder>/<name>" is "<folder>/.<name>.XXXXXX", six letters or
// digits; a write cut short by a kill leaves it behind.
inline constexpr std::size_t kTemporarySuffixLength = 6;

// Writes `bytes` to a temporary file in the same folder, flushes and fsyncs it, renames it over
// `path` and fsyncs the folder. The file keeps the permissions of the one it replaces; a new one
// has those of any new file (0666 less the umask). A path that names something other than a
// regular file is refused. On any failure the old file is untouched and the temporary one
// removed; the result says why.
WriteResult writeFileAtomic(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Now);

// Like writeFileAtomic, and logs one line with the path and the reason when it fails.
bool writeFileAtomicLogged(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Now);

struct FailedWrite {
  std::string path;
  std::string error;
};

// New files written atomically together, as the copies of shipped data are at a first start, in
// steps a frame can afford: add() writes each into its temporary file without flushing it;
// beginSync() makes everything added so far durable with one sync of its file system, run by a
// `sync` process where one can be started so the frame goes on (syncing() says when it is over);
// place() then renames synced files into place, never over a file that exists by then (a file
// written meanwhile is newer than the copy, whose temporary is removed), and fsyncs their folders
// once the last is in. Until its rename a file is only a temporary, so a kill or a power cut never
// leaves half a file under a real name; a batch dropped before the end removes its temporaries,
// and one whose sync outlasts commitBy's deadline leaves them for removeStaleTemporaries.
class AtomicWriteBatch {
 public:
  AtomicWriteBatch() = default;
  AtomicWriteBatch(const AtomicWriteBatch&) = delete;
  AtomicWriteBatch& operator=(const AtomicWriteBatch&) = delete;
  ~AtomicWriteBatch();

  // Refuses a path that names something other than a regular file, like writeFileAtomic.
  WriteResult add(const std::string& path, std::string_view bytes);
  void beginSync();
  // True while a sync begun is still running; once it is over the added files count as synced.
  bool syncing();
  // Renames up to `count` synced files; gives those whose rename failed for another reason than a
  // file already in place (each left as it was).
  std::vector<FailedWrite> place(std::size_t count);
  // The files added and not yet placed.
  std::size_t unplacedCount() const { return added_.size() + synced_.size(); }
  // All at once: the sync (begun here unless one runs), waited for until `deadline`, then every
  // rename; gives the failed ones like place(). Nothing when the sync is not over by then: the
  // batch lets its files go as they are (its temporaries stay for the next start's
  // removeStaleTemporaries, and the sync runs on by itself). The batch is empty afterwards.
  std::optional<std::vector<FailedWrite>> commitBy(std::chrono::steady_clock::time_point deadline);

 private:
  struct Pending {
    std::string path;
    std::string temp;
  };
  void endSync(bool synced);
  void letGo();
  std::vector<Pending> added_;   // written, not yet synced
  std::vector<Pending> synced_;  // synced, in the order they are placed
  std::vector<std::string> folders_;  // the folders of the files placed since the last folder sync
  int syncProcess_ = -1;  // the running `sync`, when there is one
};

// Removes what writes cut short by a kill left in `folder`: regular files named
// ".<name>.XXXXXX" (six letters or digits) for a name `isOurs` takes, and nothing else; nothing
// while writes are refused.
void removeStaleTemporaries(const std::string& folder, const std::function<bool(std::string_view name)>& isOurs);

void syncFolder(const std::string& path);

// Copies of a damaged file kept beside it, so the player can still recover what it held: the
// first is "<path>.bad", the later ones "<path>.bad.2", "<path>.bad.3" ... up to
// "<path>.bad.<kMaxKeptCopies>". A copy is never put over anything that stands at its name, an
// earlier copy least of all: once every name is taken no copy is kept, and the caller leaves the
// damaged file where it is.
inline constexpr int kMaxKeptCopies = 10;

// The name of kept copy `k` (1 to kMaxKeptCopies) of `path`.
std::string keptCopyName(const std::string& path, int k);

// Where a copy was kept, or why it was not.
struct KeptCopy {
  std::string path;
  std::string error;
  explicit operator bool() const { return error.empty(); }
};

// Writes `bytes`, read from `original`, as its first free kept copy, atomically, with the
// permissions of the file `original` names (through a link: the file that was read), so a copy is
// no more open than what it copies.
KeptCopy keepCopyOf(const std::string& original, std::string_view bytes);

// Renames what stands at `original` (a file, a folder, a link itself) to its first free kept copy,
// unread, and fsyncs the folder.
KeptCopy moveAside(const std::string& original);

// Removes what stands at `path`, a link itself and never what it points to; nothing there is no
// failure, a folder is refused. Its folder is not synced: the caller syncs it once (syncFolder).
WriteResult removeFile(const std::string& path);

}  // namespace platform

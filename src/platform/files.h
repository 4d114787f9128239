// Files and folders: the two data folders, existence tests, whole-file reads and the atomic
// write that every writer of the game goes through.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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
// ~/.local/share/<name> (the folder SDL_GetPrefPath names). Created on first use.
const std::string& persistentDataPath();
void setPersistentDataPath(std::string path);

bool folderExists(const std::string& path);
// Creates the folder and its missing parents; true when it exists afterwards.
bool createFolder(const std::string& path);
// True for an existing regular file (a folder of that name is not a file).
bool fileExists(const std::string& path);

// The whole file as bytes; no value when it cannot be read.
std::optional<std::string> readFileBytes(const std::string& path);
// The whole file as UTF-8 text with a leading byte-order mark removed.
std::optional<std::string> readTextFile(const std::string& path);

struct WriteResult {
  bool ok = true;
  std::string error;  // the reason, when !ok
  explicit operator bool() const { return ok; }
};

// Whether a write also fsyncs its folder, making the rename itself durable. A writer of many files
// into one folder (seeding the levels) says Later and calls syncFolder once at the end.
enum class FolderSync { Now, Later };

// Writes `bytes` to a temporary file in the same folder, flushes and fsyncs it, renames it over
// `path` and fsyncs the folder. Only a regular file is replaced: a link, device, pipe, socket or
// folder at `path` fails the write. On any failure the old file is untouched and the temporary
// one removed; the result says why.
WriteResult writeFileAtomic(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Now);

// Like writeFileAtomic, and logs one line with the path and the reason when it fails.
bool writeFileAtomicLogged(const std::string& path, std::string_view bytes, FolderSync folderSync = FolderSync::Now);

void syncFolder(const std::string& path);

}  // namespace platform

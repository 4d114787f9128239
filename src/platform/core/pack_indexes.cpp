/*
 * Parses a folder's index.txt into a list of entries and caches the outcome under the folder's
 * path string.
 */
#include "platform/core/pack_indexes.h"

#include "platform/core/files.h"
#include "platform/core/text.h"

namespace platform {
namespace {

// A pack's index lists file names, one a line.
constexpr std::size_t kMaxIndexBytes = 64 * kKiB;

}  // namespace

IndexLines readIndex(const std::string& folder) {
  auto index = readTextFile(folder + "/index.txt", kMaxIndexBytes);
  if (!index) return std::nullopt;
  std::vector<std::string> lines;
  for (std::string& line : text::split(*index, '\n')) {
    // Without a '#', find gives npos and substr keeps the whole line.
    line = text::trim(line.substr(0, line.find('#')));
    if (!line.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

const IndexLines& PackIndexes::of(const std::string& packPath) {
  auto found = byPack_.find(packPath);
  // A failed read is stored too, so an index.txt that appears later goes unseen here.
  if (found == byPack_.end()) found = byPack_.emplace(packPath, readIndex(packPath)).first;
  return found->second;
}

}  // namespace platform

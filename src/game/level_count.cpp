/*
 * Finds, reads and writes the small text file that can shorten an order's list of levels. Reading
 * starts from the order's bound and falls back to it whenever the file gives no usable number, so
 * a caller gets a count in every case.
 */
#include "game/level_count.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "game/level.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

std::string levelCountPath(int order) {
  const std::optional<std::string> folder = levelFolderName(order);
  if (!folder) return {};
  return platform::persistentDataPath() + platform::kDirSeparator + *folder + platform::kDirSeparator +
         std::string(kLevelCountFileName);
}

int levelCount(int order) {
  const int bound = levelBound(order);
  const std::string path = levelCountPath(order);
  std::error_code error;
  // An absent file is the normal case and returns before the log line. symlink_status does not
  // follow links, so a dangling link goes on to the read.
  if (path.empty() || std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found) {
    return bound;
  }
  const platform::FileBytes bytes = platform::readTextFile(path, kMaxLevelCountBytes);
  const std::optional<int> count = bytes ? platform::text::parseDigits(platform::text::trim(*bytes)) : std::nullopt;
  // With a bound of 200, "150" gives 150, while "0" and "201" are logged and give 200.
  if (count && *count >= 1 && *count <= bound) return *count;
  platform::log(path + " holds no number of levels from 1 to " + std::to_string(bound) + "; the order has all " +
                std::to_string(bound));
  return bound;
}

platform::WriteResult saveLevelCount(int order, int count) {
  return platform::writeFileAtomic(levelCountPath(order), std::to_string(count) + "\n", platform::FolderSync::Later);
}

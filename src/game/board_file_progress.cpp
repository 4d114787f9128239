/*
 * Keeps the board of a puzzle in its own text file and hands the play figures to the stats. load
 * reads and checks the file, keep rewrites it, and forget and recordWin remove it. written_ links
 * these calls: load and writeBoard set it, removeBoard clears it, and writeBoard skips a text
 * equal to it.
 */
#include "game/board_file_progress.h"

#include <utility>

#include "game/player_stats.h"
#include "game/stats_progress.h"
#include "game/unkept_progress.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "rules/kept_board.h"

namespace {

// The numbers of a kept board's text, one per cell of `order`; nothing for any other text.
std::optional<std::vector<int>> cellsOf(const std::string& text, int order) {
  // writeBoard ends the file with a line break; trimmed here, it does not reach the last entry,
  // which must be plain digits.
  const std::vector<std::string> entries = platform::text::split(platform::text::trim(text), ',');
  if (entries.size() != static_cast<std::size_t>(order * order)) return std::nullopt;
  std::vector<int> cells;
  cells.reserve(entries.size());
  for (const std::string& entry : entries) {
    const std::optional<int> number = platform::text::parseDigits(entry);
    if (!number) return std::nullopt;
    cells.push_back(*number);
  }
  return cells;
}

}  // namespace

std::string boardsFolder() { return platform::persistentDataPath() + platform::kDirSeparator + "boards"; }

std::string BoardFileProgress::pathOf(const Puzzle& puzzle) const {
  return folder_ + platform::kDirSeparator + puzzle.identity + ".txt";
}

void BoardFileProgress::setAside(const std::string& path, const std::string& why) const {
  const platform::KeptCopy copy = platform::moveAside(path);
  platform::log(path + " " + why + "; " + (copy ? "moved to " + copy.path : "left as it is: " + copy.error) +
                "; the board opens from its puzzle");
  if (!copy) noteProgressNotKept();
}

KeptProgress BoardFileProgress::load(const Puzzle& puzzle) {
  KeptProgress kept;
  const std::string path = pathOf(puzzle);
  // No file means no board was kept: cells stays empty and nothing is logged or moved.
  if (platform::fileExists(path)) {
    const platform::FileBytes bytes = platform::readTextFile(path, kMaxFileBytes);
    std::optional<std::vector<int>> cells = bytes ? cellsOf(*bytes, puzzle.order) : std::nullopt;
    if (cells) {
      kept.cells = std::move(*cells);
      // The text is built again from the numbers, not taken from the file, because writeBoard
      // compares it with what boardText gives.
      written_ = boardText(kept.cells);
    } else {
      setAside(path, bytes.tooLarge() ? "is " + platform::largerThan(kMaxFileBytes) : "holds no board");
    }
  }
  loadPlayFigures(stats_, puzzle, kept);
  return kept;
}

void BoardFileProgress::writeBoard(const Puzzle& puzzle, const std::string& text) {
  if (text == written_) return;
  if (!platform::createFolder(folder_) || !platform::writeFileAtomicLogged(pathOf(puzzle), text + "\n")) {
    noteProgressNotKept();
    return;
  }
  // Set after the write succeeded, so after a failed one the next keep tries again even when the
  // board is unchanged.
  written_ = text;
}

void BoardFileProgress::remove(const std::string& path) const {
  if (const platform::WriteResult removed = platform::removeFile(path); !removed) {
    platform::log(path + " could not be removed: " + removed.error);
    return;
  }
  platform::syncFolder(folder_);
}

void BoardFileProgress::removeBoard(const Puzzle& puzzle) {
  // Without this, keeping the same board again after its removal would look unchanged and write no
  // file.
  written_.clear();
  remove(pathOf(puzzle));
}

// A board with nothing placed is kept as the puzzle itself.
void BoardFileProgress::keep(const Puzzle& puzzle, const KeptProgress& progress) {
  stats_.keepPlaying(puzzle.identity, puzzle.order, progress.playSeconds, progress.moves, progress.help);
  writeBoard(puzzle, boardText(progress.cells.empty() ? puzzle.givens : progress.cells));
}

void BoardFileProgress::forget(const Puzzle& puzzle) {
  stats_.forgetPlaying(puzzle.identity);
  removeBoard(puzzle);
}

WinRecord BoardFileProgress::recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) {
  // The stats come first: a game stopped between these steps leaves a finished board's file behind
  // and not a lost win.
  const WinRecord win = recordWinInStats(stats_, puzzle, seconds, moves, help);
  removeBoard(puzzle);
  // namedBy_ is empty for a store built without a naming file, and then there is nothing more to
  // remove.
  if (!namedBy_.empty()) remove(namedBy_);
  return win;
}

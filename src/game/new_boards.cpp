/*
 * Keeps two small text files per order and grade in the boards folder, one with the code of the
 * board in play and one with the best time, and ties them to the progress of the board itself.
 * KindProgress passes loading, keeping and forgetting straight on and steps in only at a win,
 * where the kind's best replaces the board's own in the result. Both readers treat a missing file
 * and a malformed one alike, as nothing.
 */
#include "game/new_boards.h"

#include <cmath>
#include <utility>
#include <variant>
#include <vector>

#include "game/board_file_progress.h"
#include "game/game.h"
#include "game/stats_file.h"
#include "generator/graded_board.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "rules/board_code.h"

namespace new_boards {
namespace {

std::string kindPath(int order, int grade, const char* suffix) {
  return boardsFolder() + platform::kDirSeparator + "new_" + std::to_string(order) + "_" + std::to_string(grade) +
         suffix;
}

std::string bestPath(int order, int grade) { return kindPath(order, grade, "_best.txt"); }

// A new board's progress as any board's, with the kind's best time kept beside it.
class KindProgress : public ProgressStore {
 public:
  // The name path goes along so that a win can remove that file; giveUp builds its store without
  // one and removes the file itself.
  KindProgress(int order, int grade)
      : order_(order),
        grade_(grade),
        board_(Game::Instance().mStats, boardsFolder(), namePath(order, grade)) {}

  KeptProgress load(const Puzzle& puzzle) override { return board_.load(puzzle); }
  void keep(const Puzzle& puzzle, const KeptProgress& progress) override { board_.keep(puzzle, progress); }
  void forget(const Puzzle& puzzle) override { board_.forget(puzzle); }

  // The win card compares the win with the kind's best, not with the board's own (a new board is
  // won once).
  WinRecord recordWin(const Puzzle& puzzle, double seconds, int moves, const HelpUsed& help) override {
    WinRecord win = board_.recordWin(puzzle, seconds, moves, help);
    // Read before keepBest overwrites the file, or the win would be compared with itself.
    const std::optional<KindBest> before = best(order_, grade_);
    // An equal time is not a new best, so the earlier record and its help mark stay. When this is
    // false, `before` holds a value, which the next line dereferences.
    win.newBestTime = !before || seconds < before->seconds;
    const KindBest now = win.newBestTime ? KindBest{seconds, help.any()} : *before;
    win.bestSeconds = now.seconds;
    win.bestTimeWithHelp = now.helped;
    if (win.newBestTime) keepBest(now);
    return win;
  }

 private:
  void keepBest(const KindBest& now) const {
    // Rounded down to whole milliseconds: 83.4567 seconds with help is written as "83456 1" and
    // read back as 83.456.
    const double ms = std::floor(now.seconds * 1000);
    // The negated form also turns away NaN, which fails both comparisons, before the cast to an
    // integer.
    if (!(ms >= 0 && ms <= stats_file::kMaxTimeMs)) return;  // no figure of a real game
    const std::string text = std::to_string(static_cast<std::int32_t>(ms)) + " " + (now.helped ? "1" : "0") + "\n";
    if (platform::createFolder(boardsFolder())) platform::writeFileAtomicLogged(bestPath(order_, grade_), text);
  }

  int order_;
  int grade_;
  BoardFileProgress board_;
};

}  // namespace

bool madeIn(int order, int grade) { return generator::gradeReachable(order, grade); }

int madeAtMost(int order, int grade) { return generator::reachableGradeAtMost(order, grade); }

std::string namePath(int order, int grade) { return kindPath(order, grade, ".txt"); }

std::optional<Puzzle> inPlay(int order, int grade) {
  const platform::FileBytes text = platform::readTextFile(namePath(order, grade), kMaxFileBytes);
  if (!text) return std::nullopt;
  std::variant<Puzzle, BoardCodeFault> read = decodeBoardCode(platform::text::trim(*text));
  auto* puzzle = std::get_if<Puzzle>(&read);
  // A valid code for a board of another order is refused too, so the caller never gets a puzzle of
  // the wrong size.
  if (!puzzle || puzzle->order != order) return std::nullopt;
  return std::move(*puzzle);
}

std::optional<KindBest> best(int order, int grade) {
  const platform::FileBytes text = platform::readTextFile(bestPath(order, grade), kMaxFileBytes);
  if (!text) return std::nullopt;
  const std::vector<std::string> parts = platform::text::split(platform::text::trim(*text), ' ');
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int> ms = platform::text::parseDigits(parts[0]);
  // One bad part voids the whole record, and the next win then counts as a new best.
  if (!ms || *ms > stats_file::kMaxTimeMs || (parts[1] != "0" && parts[1] != "1")) return std::nullopt;
  return KindBest{*ms / 1000.0, parts[1] == "1"};
}

std::unique_ptr<ProgressStore> progressStore(int order, int grade) {
  return std::make_unique<KindProgress>(order, grade);
}

void giveUp(int order, int grade) {
  // The puzzle has to be read before its name file goes, since its progress is looked up by it.
  // When the file cannot be decoded, no progress is forgotten but the name is still removed. The
  // best time is left alone.
  if (const std::optional<Puzzle> puzzle = inPlay(order, grade)) {
    BoardFileProgress(Game::Instance().mStats, boardsFolder()).forget(*puzzle);
  }
  const std::string name = namePath(order, grade);
  if (const platform::WriteResult removed = platform::removeFile(name); !removed) {
    platform::log(name + " could not be removed: " + removed.error);
  }
  platform::syncFolder(boardsFolder());
}

}  // namespace new_boards

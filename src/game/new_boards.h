// The new boards of each order and grade, kept in the boards folder: the board in play of a kind,
// named by a file of its own (new_O_G.txt, its code) until it is won, and the best time of the
// kind's wins (new_O_G_best.txt: whole milliseconds, then 1 when that best was made with help).
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "rules/puzzle.h"
#include "session/progress_store.h"

namespace new_boards {

// A name file holds one code; a best file two numbers.
inline constexpr std::size_t kMaxFileBytes = 256;

struct KindBest {
  double seconds = 0;
  bool helped = false;
};

// Whether new boards of `order` come in `grade`: order 3 lacks grades 3 and 5 (see
// generator/graded_board.h).
bool madeIn(int order, int grade);
// The hardest grade below or at `grade` that new boards of `order` come in.
int madeAtMost(int order, int grade);

// The file naming the board in play of `order` and `grade`.
std::string namePath(int order, int grade);

// The board that file names, when it names one of `order`.
std::optional<Puzzle> inPlay(int order, int grade);

// The best time of the kind's wins; nothing before the first.
std::optional<KindBest> best(int order, int grade);

// Where a new board of the kind keeps its progress: its board in the boards folder and its
// figures in the stats, as BoardFileProgress does; its win removes the name file and keeps the
// kind's best time, and the win card is told that best.
std::unique_ptr<ProgressStore> progressStore(int order, int grade);

// The board in play of the kind is given up: its kept board, its figures so far and its name go,
// so the next one asked for is fresh.
void giveUp(int order, int grade);

}  // namespace new_boards

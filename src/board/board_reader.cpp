/*
 * Turns the board into lines of text for a screen reader and into a spoken sentence after a move.
 * Each update compares a fresh snapshot of the model with the one kept in mSeen, words the
 * difference, and then replaces mSeen. When a reader is listening, it also rebuilds the whole
 * description from the cells, panel tiles, buttons, cards, focus ring and last sentence, and hands
 * it over together with mLast. The moves are inferred from the numbers alone, so no controller has
 * to report them.
 */
#include "board/board_reader.h"

#include <algorithm>

#include "board/board_key_controller.h"
#include "board/game_logic.h"
#include "board/world_point.h"
#include "i18n/language_manager.h"
#include "kit/reader_lines.h"
#include "platform/core/text.h"
#include "platform/reader_page.h"
#include "platform/voice.h"
#include "platform/world.h"

namespace {

std::string say(const char* key, const std::vector<std::string>& args = {}) {
  return platform::text::format(LanguageManager::Instance().getStringByKey(key), args);
}

std::string number(BoardModel::Sum n) { return std::to_string(n); }

// The cells of line `line`: rows, columns, then the two diagonals.
std::vector<int> lineCells(int n, int line) {
  std::vector<int> cells;
  for (int i = 0; i < n; ++i) {
    if (line < n) cells.push_back(line * n + i);
    else if (line < 2 * n) cells.push_back(i * n + (line - n));
    else if (line == 2 * n) cells.push_back(i * n + i);
    else cells.push_back(i * n + (n - 1 - i));
  }
  return cells;
}

// The window rect of a square of side `side` (world units) centred on `centre`.
platform::Rect screenSquare(platform::Vec3 centre, float side) {
  const platform::Camera& camera = platform::mainCamera();
  const platform::Vec2 a = camera.worldToScreen(centre + platform::Vec3{-side / 2, side / 2, 0});
  const platform::Vec2 b = camera.worldToScreen(centre + platform::Vec3{side / 2, -side / 2, 0});
  // Taking the minimum and the absolute difference gives a proper rect whichever way the window's
  // axes run.
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

BoardReader::Seen BoardReader::look(const BoardModel& model) const {
  Seen seen{model.cellNumbers(), {}, {}, model.solved()};
  for (int k = 0; k < model.cellCount(); ++k) seen.givens.push_back(model.isGiven(k));
  const int n = model.order();
  for (int line = 0; line < model.lineCount(); ++line) {
    const std::vector<int> cells = lineCells(n, line);
    // The sum alone is not enough: in order 3, the numbers 7 and 8 beside an empty cell already
    // make 15.
    const bool full = std::all_of(cells.begin(), cells.end(), [&](int k) { return model.numberOn(k) != 0; });
    seen.complete.push_back(full && model.lineSum(line) == model.magicSum());
  }
  return seen;
}

// What changed from mSeen to `now` on the same board: numbers that came onto it, left it (all of
// them at once: cleared) or changed cells (two that traded cells were swapped), then the lines newly complete, then the win.
std::string BoardReader::moveSentence(const BoardModel& model, const Seen& now) const {
  const std::vector<int>& before = mSeen.numbers;
  // Finds a number's cell, or the list's size when it is absent. A number is tracked by its value,
  // so this relies on it standing on the board only once.
  auto cellIn = [](const std::vector<int>& numbers, int value) {
    return static_cast<int>(std::find(numbers.begin(), numbers.end(), value) - numbers.begin());
  };
  std::vector<std::string> parts;
  std::vector<int> moved, returned;
  for (size_t k = 0; k < now.numbers.size(); ++k) {
    const int value = now.numbers[k];
    // Indexing before with k is sound because followMoves calls this only when the givens match,
    // which means both snapshots have the same number of cells.
    if (value == 0 || value == before[k]) continue;
    const int from = cellIn(before, value);
    if (from == static_cast<int>(before.size())) parts.push_back(say("reader_placed", {number(value)}));
    else moved.push_back(value);
  }
  for (int value : before) {
    if (value != 0 && cellIn(now.numbers, value) == static_cast<int>(now.numbers.size())) returned.push_back(value);
  }
  // If 4 goes from cell 0 to cell 5 and 9 from cell 5 to cell 0, the old cell of 4 is the new cell
  // of 9, so one sentence covers both.
  if (moved.size() == 2 && cellIn(before, moved[0]) == cellIn(now.numbers, moved[1])) {
    parts.push_back(say("reader_swapped", {number(moved[0]), number(moved[1])}));
  } else {
    for (int value : moved) parts.push_back(say("reader_moved", {number(value)}));
  }
  // A clear that takes off a single tile reads as that tile returned. A tile that displaces
  // another has already added its "placed" part, so the other is reported as returned after it.
  if (returned.size() > 1 && parts.empty()) {
    parts.push_back(say("reader_cleared"));
  } else {
    for (int value : returned) parts.push_back(say("reader_returned", {number(value)}));
  }
  const int n = model.order();
  for (int line = 0; line < model.lineCount(); ++line) {
    if (!now.complete[static_cast<size_t>(line)] || mSeen.complete[static_cast<size_t>(line)]) continue;
    if (line < n) parts.push_back(say("reader_row_complete", {number(line + 1)}));
    else if (line < 2 * n) parts.push_back(say("reader_column_complete", {number(line - n + 1)}));
    else parts.push_back(say("reader_diagonal_complete"));
  }
  if (now.solved && !mSeen.solved) parts.push_back(say("reader_won", {number(model.magicSum())}));
  std::string sentence;
  for (const std::string& part : parts) sentence += (sentence.empty() ? "" : " ") + part;
  return sentence;
}

std::string BoardReader::cells(const BoardModel& model) const {
  const int n = model.order();
  std::string lines = "board\t" + say("reader_board") + '\n';
  for (int k = 0; k < model.cellCount(); ++k) {
    const std::string row = number(k / n + 1);
    const std::string column = number(k % n + 1);
    const int value = model.numberOn(k);
    std::string name;
    if (value == 0) {
      // An empty cell tells what its row and column still lack: a row of order 3 holding 2 and 7
      // gives 15 - 9 = 6. The result is negative once the line is over the magic sum.
      name = say("reader_cell_empty", {row, column, number(model.magicSum() - model.lineSum(model.rowLine(k / n))),
                                       number(model.magicSum() - model.lineSum(model.columnLine(k % n)))});
    } else {
      name = say(model.isGiven(k) ? "reader_cell_given" : "reader_cell_placed", {row, column, number(value)});
    }
    lines += reader_lines::part("cell", screenSquare(world(mBoard->geometry().cellCentre(k)), mBoard->blockWidth()), name);
  }
  return lines;
}

std::string BoardReader::tiles(const BoardModel& model) const {
  std::string lines;
  const std::optional<int> lifted = mBoard->liftedTile();
  const BoardGeometry& geometry = mBoard->geometry();
  const int count = static_cast<int>(model.panel().size());
  for (int slot = 0; slot < count; ++slot) {
    const int tile = model.panel()[static_cast<size_t>(slot)];
    const char* key = lifted == tile ? "reader_tile_lifted" : "reader_tile";
    // The slot's place, where a tap finds the tile, wherever a drag holds it now.
    lines += reader_lines::part("tile", screenSquare(world(geometry.freeSlot(slot, count)), geometry.freeSlotSide),
                                say(key, {number(model.tileNumber(tile))}));
  }
  return lines;
}

void BoardReader::followMoves(const BoardModel& model) {
  const Seen now = look(model);
  // Different givens mean another board, so its first look is stored without a sentence. The same
  // holds for the very first look, when mSeen is still empty.
  if (now.givens == mSeen.givens && now.numbers != mSeen.numbers) {
    if (std::string sentence = moveSentence(model, now); !sentence.empty()) {
      mSentence = std::move(sentence);
      ++mSerial;
      platform::readAloud(mSentence);
    }
  }
  // Stored even when nothing was said, so the next comparison starts from the current board.
  mSeen = now;
}

void BoardReader::update() {
  const bool mirrored = platform::readerListening();
  // Reading aloud needs the moves followed even when no reader is listening; the description is
  // built only for a listening reader.
  if (!mirrored && !platform::readingAloud()) return;
  const BoardModel* model = mBoard ? mBoard->model() : nullptr;
  if (model) followMoves(*model);
  if (!mirrored) return;
  std::string lines;
  // Without a board the buttons and cards are still described.
  if (model) lines = cells(*model) + tiles(*model);
  lines += reader_lines::buttons() + reader_lines::cards();
  // The key controller is looked up on this same object; if it is absent, or its ring is hidden,
  // no ring line is written.
  if (const auto* keys = object().get<BoardKeyController>(); model && keys && keys->ringShown()) {
    const BoardFocus& focus = keys->focus();
    lines += focus.inPanel() ? "ring\ttile\t" + std::to_string(focus.slot()) : "ring\tcell\t" + std::to_string(focus.cell());
    lines += '\n';
  }
  // The serial goes up with each sentence, so the same words said twice in a row still give a
  // different line.
  if (mSerial > 0) lines += "say\t" + std::to_string(mSerial) + '\t' + mSentence + '\n';
  reader_lines::handOver(std::move(lines), mLast);
}

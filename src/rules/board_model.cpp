/*
 * Moves tiles between cells and the free panel while keeping the line sums and the history in
 * step. Placements go through put and lift, which change a cell, its tile and the sums of its
 * lines together, and enterPanel and leavePanel keep the panel sorted. A drop moves the tiles
 * first and records where they went between openStep and closeStep; clear records first, then
 * moves. Undo and redo replay the recorded changes through relocate, which records nothing itself.
 */
#include "rules/board_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "rules/kept_board.h"

BoardModel::BoardModel(int order, std::span<const int> puzzle, std::span<const int> solution)
    : n_(order), magicSum_(Sum{order} * (Sum{order} * order + 1) / 2) {
  // An order of 0 or less gives 0 cells, so it is refused here before any table is sized by it.
  const std::size_t cells = order > 0 ? index(order) * index(order) : 0;
  if (cells == 0 || puzzle.size() != cells || solution.size() != cells) {
    throw std::invalid_argument("a board of order " + std::to_string(order) + " needs " + std::to_string(cells) +
                                " puzzle and solution numbers");
  }
  given_.assign(cells, false);
  cellNumber_.assign(cells, 0);
  cellTile_.assign(cells, kNone);
  lineSum_.assign(index(lineCount()), 0);
  for (std::size_t k = 0; k < cells; ++k) {
    if (puzzle[k] == 0) {
      tileNumber_.push_back(solution[k]);
      continue;
    }
    given_[k] = true;
    cellNumber_[k] = puzzle[k];
    addToLines(static_cast<int>(k), puzzle[k]);
  }
  tileCell_.assign(tileNumber_.size(), kNone);
  panel_.reserve(tileNumber_.size());
  for (int t = 0; t < tileCount(); ++t) enterPanel(t);
}

// A drop relocates the released tile and at most the one resting on the target cell.
DropOutcome BoardModel::drop(int tile, DropTarget target) {
  if (tile < 0 || tile >= tileCount()) return DropOutcome::SprangBack;
  const int to = target.isCell() && isCell(target.cellIndex()) ? target.cellIndex() : kNone;
  // Taken before the move, because followDropTable overwrites both places. Swapping tile 2 on cell
  // 0 with tile 5 on cell 4 is recorded as {2, 0, 4} and {5, 4, 0}.
  const std::pair<int, int> before[] = {{tile, cellOf(tile)}, {to == kNone ? kNone : tileOn(to), to}};  // (tile, cell)
  const DropOutcome outcome = followDropTable(tile, target);
  if (outcome == DropOutcome::SprangBack) return outcome;
  // Opened only once the board has changed, so a tile that springs back leaves the undone steps
  // available to redo.
  openStep();
  for (auto [moved, from] : before) {
    if (moved != kNone) changes_.push_back({moved, from, cellOf(moved)});
  }
  closeStep();
  return outcome;
}

// The drop table: a given cell, the tile's own cell and anything off the board change nothing.
DropOutcome BoardModel::followDropTable(int tile, DropTarget target) {
  const int from = cellOf(tile);
  if (target.isPanel()) {
    if (from == kNone) return DropOutcome::SprangBack;
    lift(from);
    enterPanel(tile);
    return DropOutcome::ReturnedToPanel;
  }
  const int to = target.cellIndex();
  if (!target.isCell() || !isCell(to) || isGiven(to) || to == from) return DropOutcome::SprangBack;
  const int resting = tileOn(to);
  // The resting tile must go first: put overwrites the cell without taking the old number out of
  // the line sums.
  if (resting != kNone) lift(to);
  if (from == kNone) {
    leavePanel(tile);
    put(tile, to);
    if (resting == kNone) return DropOutcome::Placed;
    enterPanel(resting);
    return DropOutcome::Displaced;
  }
  lift(from);
  put(tile, to);
  if (resting == kNone) return DropOutcome::Moved;
  put(resting, from);
  return DropOutcome::Swapped;
}

bool BoardModel::clear() {
  if (std::all_of(cellTile_.begin(), cellTile_.end(), [](int tile) { return tile == kNone; })) return false;
  openStep();
  const std::size_t first = changes_.size();
  for (int k = 0; k < cellCount(); ++k) {
    if (tileOn(k) != kNone) changes_.push_back({tileOn(k), k, kNone});
  }
  // The changes are listed before any tile moves, since tileOn is their source. The span stays
  // valid because relocate does not touch changes_.
  relocate(std::span(changes_).subspan(first), true);
  closeStep();
  return true;
}

bool BoardModel::undo() {
  if (!canUndo()) return false;
  // Steps count from 0, so the last applied one is applied_ - 1; redo reads step applied_ before
  // counting it.
  --applied_;
  relocate(step(applied_), false);
  return true;
}

bool BoardModel::redo() {
  if (!canRedo()) return false;
  relocate(step(applied_), true);
  ++applied_;
  return true;
}

void BoardModel::clearHistory() {
  changes_.clear();
  stepEnds_.clear();
  applied_ = 0;
}

bool BoardModel::restore(std::span<const int> current) {
  const std::optional<std::vector<int>> tileCells = tileCellsFor(current);
  if (!tileCells) return false;
  std::vector<Change> changes;
  // Every tile gets a change, even one that stays where it is, so the whole board is lifted and
  // set down again. The list is local because the history is emptied afterwards.
  for (int t = 0; t < tileCount(); ++t) changes.push_back({t, cellOf(t), (*tileCells)[index(t)]});
  relocate(changes, true);
  clearHistory();
  return true;
}

bool BoardModel::solved() const {
  return std::all_of(lineSum_.begin(), lineSum_.end(), [this](Sum sum) { return sum == magicSum_; });
}

// The steps that were undone give way to the one being recorded.
void BoardModel::openStep() {
  // With stepEnds_ {2, 3} and one step applied, changes_ is cut to 2 entries and stepEnds_ to {2},
  // which discards the undone step.
  changes_.resize(applied_ == 0 ? 0 : stepEnds_[applied_ - 1]);
  stepEnds_.resize(applied_);
}

void BoardModel::closeStep() {
  stepEnds_.push_back(changes_.size());
  applied_ = stepEnds_.size();
}

std::span<const BoardModel::Change> BoardModel::step(std::size_t s) const {
  // A step starts where the one before it ends: with stepEnds_ {2, 3}, step 1 is the single change
  // at index 2.
  const std::size_t begin = s == 0 ? 0 : stepEnds_[s - 1];
  return std::span(changes_).subspan(begin, stepEnds_[s] - begin);
}

// Every tile leaves its place before any settles, so tiles may take each other's cells.
void BoardModel::relocate(std::span<const Change> changes, bool forward) {
  for (const Change& c : changes) vacate(c.tile);
  for (const Change& c : changes) settle(c.tile, forward ? c.to : c.from);
}

void BoardModel::vacate(int tile) {
  if (cellOf(tile) == kNone) {
    leavePanel(tile);
  } else {
    lift(cellOf(tile));
  }
}

void BoardModel::settle(int tile, int k) {
  if (k == kNone) {
    enterPanel(tile);
  } else {
    put(tile, k);
  }
}

// Each tile's cell on the saved board (kNone for the panel), or nothing when the list is invalid.
std::optional<std::vector<int>> BoardModel::tileCellsFor(std::span<const int> current) const {
  std::vector<int> puzzle(index(cellCount()), 0);
  for (int k = 0; k < cellCount(); ++k) {
    // Cells with a placed tile stay 0 here; their numbers would otherwise count as given and have
    // to match the saved board.
    if (isGiven(k)) puzzle[index(k)] = numberOn(k);
  }
  return keptTileCells(puzzle, tileNumber_, current);
}

// Expects an empty cell k and a tile that has already left the panel or its old cell.
void BoardModel::put(int tile, int k) {
  cellTile_[index(k)] = tile;
  tileCell_[index(tile)] = k;
  cellNumber_[index(k)] = tileNumber(tile);
  addToLines(k, tileNumber(tile));
}

void BoardModel::lift(int k) {
  const int tile = tileOn(k);
  // Must run before the cell's number is reset below, as that number is what the lines lose.
  addToLines(k, -Sum{cellNumber_[index(k)]});
  cellTile_[index(k)] = kNone;
  tileCell_[index(tile)] = kNone;
  cellNumber_[index(k)] = 0;
}

void BoardModel::addToLines(int k, Sum delta) {
  const int r = k / n_;
  const int c = k % n_;
  lineSum_[index(rowLine(r))] += delta;
  lineSum_[index(columnLine(c))] += delta;
  if (r == c) lineSum_[index(mainDiagonalLine())] += delta;
  // A cell can lie on both diagonals: for order 3, cell 4 has r = c = 1 and adds to four lines.
  if (r + c == n_ - 1) lineSum_[index(antiDiagonalLine())] += delta;
}

void BoardModel::enterPanel(int tile) {
  const auto before = [this](int a, int b) {
    return tileNumber(a) != tileNumber(b) ? tileNumber(a) < tileNumber(b) : a < b;
  };
  panel_.insert(std::upper_bound(panel_.begin(), panel_.end(), tile, before), tile);
}

// The tile must be in the panel, since erase does not accept the end iterator that find returns
// otherwise.
void BoardModel::leavePanel(int tile) { panel_.erase(std::find(panel_.begin(), panel_.end(), tile)); }

/*
 * Keeps a magic-square board and the free tiles that fill its gaps. One placement is held in
 * several forms at once (number and tile by cell, cell by tile, running line sums, sorted panel),
 * and put, lift, enterPanel and leavePanel are the small steps that update them. drop and clear
 * combine those steps so that, when they return, a tile is either on one cell or in the panel.
 */
#include "board/board_model.h"

#include <algorithm>
#include <stdexcept>
#include <string>

// For order 3 the magic sum is 3 * (9 + 1) / 2 = 15.
BoardModel::BoardModel(int order, std::span<const int> puzzle, std::span<const int> solution)
    : n_(order), magicSum_(Sum{order} * (Sum{order} * order + 1) / 2) {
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
    // A 0 marks a cell to fill, and tile ids follow cell order: if the first three cells hold 0,
    // 5, 0, tile 0 shows solution[0] and tile 1 shows solution[2].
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

// The drop table: a given cell, the tile's own cell and anything off the board change nothing.
DropOutcome BoardModel::drop(int tile, DropTarget target) {
  if (tile < 0 || tile >= tileCount()) return DropOutcome::SprangBack;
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
  // put overwrites the cell and adds to its line sums without taking out what was there, so the
  // resting tile must leave first.
  if (resting != kNone) lift(to);
  if (from == kNone) {
    leavePanel(tile);
    put(tile, to);
    if (resting == kNone) return DropOutcome::Placed;
    enterPanel(resting);
    return DropOutcome::Displaced;
  }
  // Lifting after put would reset the tile's cell to kNone and lose its new place.
  lift(from);
  put(tile, to);
  if (resting == kNone) return DropOutcome::Moved;
  put(resting, from);
  return DropOutcome::Swapped;
}

bool BoardModel::clear() {
  bool moved = false;
  for (int k = 0; k < cellCount(); ++k) {
    const int tile = tileOn(k);
    if (tile == kNone) continue;
    lift(k);
    enterPanel(tile);
    moved = true;
  }
  return moved;
}

bool BoardModel::solved() const {
  return std::all_of(lineSum_.begin(), lineSum_.end(), [this](Sum sum) { return sum == magicSum_; });
}

void BoardModel::put(int tile, int k) {
  cellTile_[index(k)] = tile;
  tileCell_[index(tile)] = k;
  cellNumber_[index(k)] = tileNumber(tile);
  addToLines(k, tileNumber(tile));
}

// The cell must hold a free tile, since its id indexes tileCell_.
void BoardModel::lift(int k) {
  const int tile = tileOn(k);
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
  // In order 3, cell 4 has r = c = 1 and r + c = 2, so it counts on both diagonals.
  if (r == c) lineSum_[index(mainDiagonalLine())] += delta;
  if (r + c == n_ - 1) lineSum_[index(antiDiagonalLine())] += delta;
}

void BoardModel::enterPanel(int tile) {
  const auto before = [this](int a, int b) {
    return tileNumber(a) != tileNumber(b) ? tileNumber(a) < tileNumber(b) : a < b;
  };
  panel_.insert(std::upper_bound(panel_.begin(), panel_.end(), tile, before), tile);
}

void BoardModel::leavePanel(int tile) { panel_.erase(std::find(panel_.begin(), panel_.end(), tile)); }

// The rules of one board, without a scene: which cell holds which tile, the free panel, every
// line sum and the win. Cells are k = row x n + column (row 0 at the top); tiles are the free
// numbers of the level, tile id 0 to F - 1 in cell order of the blanks. Every move that changes
// the board is one step of the history: the tiles it relocated, each with the cell it left and
// the cell it reached (kNone for the panel). The panel's order follows from which tiles are in
// it, so putting those tiles back restores the board exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class DropOutcome {
  Placed,           // a panel tile onto an empty cell
  Displaced,        // a panel tile onto a placed tile's cell, which goes back to the panel
  Swapped,          // a placed tile onto another placed tile's cell: they exchange cells
  Moved,            // a placed tile onto an empty cell
  ReturnedToPanel,  // a placed tile released over the panel side
  SprangBack,       // nothing changed
};

// Where a tile is released: on a cell, over the panel side, or nowhere the board takes it.
class DropTarget {
 public:
  static DropTarget cell(int k) { return DropTarget(Kind::Cell, k); }
  static DropTarget panel() { return DropTarget(Kind::Panel, -1); }
  static DropTarget nowhere() { return DropTarget(Kind::Nowhere, -1); }

  bool isCell() const { return kind_ == Kind::Cell; }
  bool isPanel() const { return kind_ == Kind::Panel; }
  int cellIndex() const { return cell_; }  // -1 unless a cell

 private:
  enum class Kind : std::uint8_t { Cell, Panel, Nowhere };
  DropTarget(Kind kind, int cell) : kind_(kind), cell_(cell) {}
  Kind kind_;
  int cell_;
};

class BoardModel {
 public:
  using Sum = std::int64_t;
  static constexpr int kNone = -1;

  // n x n puzzle and solution numbers in cell order; a puzzle 0 is a blank whose free tile
  // carries the solution's number. Throws std::invalid_argument on a wrong count.
  BoardModel(int order, std::span<const int> puzzle, std::span<const int> solution);

  // The one way tiles move; see DropOutcome. Any outcome but SprangBack is a step.
  DropOutcome drop(int tile, DropTarget target);
  // Every placed tile back to the panel, as one step; false (and no step) when none was placed.
  bool clear();

  // --- history: a new step drops the steps that were undone
  // Takes back the last step; false when there is none.
  bool undo();
  // Makes the last undone step again; false when there is none.
  bool redo();
  bool canUndo() const { return applied_ > 0; }
  bool canRedo() const { return applied_ < stepEnds_.size(); }
  // The steps currently on the board: a step adds one, undo takes one off and redo adds it back.
  int moveCount() const { return static_cast<int>(applied_); }
  // Forgets every step, leaving the board as it is; moveCount() is 0 afterwards.
  void clearHistory();

  // Puts the tiles where a saved board (the level file's CURRENT: n x n numbers in cell order,
  // 0 for an empty cell) has them. Valid when every given cell holds its own number and every
  // other cell 0 or the number of a free tile not used before it; of two free tiles with one
  // number the lower tile id goes first. Not a step: the history is emptied. False, and nothing
  // changes, for an invalid list.
  bool restore(std::span<const int> current);

  int order() const { return n_; }
  int cellCount() const { return n_ * n_; }
  int tileCount() const { return static_cast<int>(tileNumber_.size()); }
  bool isGiven(int k) const { return given_[index(k)]; }
  // The tile placed on cell k, kNone for an empty or given cell.
  int tileOn(int k) const { return cellTile_[index(k)]; }
  // The cell tile t is placed on, kNone while it is in the panel.
  int cellOf(int tile) const { return tileCell_[index(tile)]; }
  int tileNumber(int tile) const { return tileNumber_[index(tile)]; }
  // The given or placed number on cell k, 0 for an empty cell.
  int numberOn(int k) const { return cellNumber_[index(k)]; }
  // The free tiles in panel order: by number, ties by tile id.
  const std::vector<int>& panel() const { return panel_; }
  // Every cell's number (0 for an empty one), as the level file's CURRENT lists them.
  std::vector<int> cellNumbers() const { return cellNumber_; }

  // --- lines: rows 0 to n - 1, then columns, the main diagonal (top left to bottom right) and
  // the anti-diagonal
  int lineCount() const { return 2 * n_ + 2; }
  int rowLine(int r) const { return r; }
  int columnLine(int c) const { return n_ + c; }
  int mainDiagonalLine() const { return 2 * n_; }
  int antiDiagonalLine() const { return 2 * n_ + 1; }
  Sum lineSum(int line) const { return lineSum_[index(line)]; }
  // What eye mode shows: the line's distance to the magic sum.
  Sum eyeDifference(int line) const { return lineSum(line) - magicSum_; }
  // n x (n x n + 1) / 2: 15, 34 and 65 for orders 3, 4 and 5.
  Sum magicSum() const { return magicSum_; }
  // Every line reaches the magic sum, whatever arrangement got it there.
  bool solved() const;

 private:
  // One tile of a step: the cell it left and the cell it reached, kNone for the panel.
  struct Change {
    int tile;
    int from;
    int to;
  };

  static std::size_t index(int i) { return static_cast<std::size_t>(i); }
  bool isCell(int k) const { return k >= 0 && k < cellCount(); }
  DropOutcome followDropTable(int tile, DropTarget target);
  void openStep();
  void closeStep();
  std::span<const Change> step(std::size_t s) const;
  void relocate(std::span<const Change> changes, bool forward);
  void vacate(int tile);
  void settle(int tile, int k);
  std::optional<std::vector<int>> tileCellsFor(std::span<const int> current) const;
  void put(int tile, int k);
  void lift(int k);
  void addToLines(int k, Sum delta);
  void enterPanel(int tile);
  void leavePanel(int tile);

  int n_;
  Sum magicSum_;
  std::vector<bool> given_;
  std::vector<int> cellNumber_;
  std::vector<int> cellTile_;
  std::vector<int> tileNumber_;
  std::vector<int> tileCell_;
  std::vector<int> panel_;  // capacity for every tile, so a drop never allocates
  std::vector<Sum> lineSum_;
  std::vector<Change> changes_;         // every step's changes, oldest step first
  std::vector<std::size_t> stepEnds_;  // where each step's changes end in changes_
  std::size_t applied_ = 0;            // steps on the board; the ones after them can be redone
};

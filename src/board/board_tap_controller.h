// The play scene played with taps (or clicks): a tap on a free tile, in the panel or on a cell,
// lifts it as the keys' pick does; the next tap on a cell drops it there by the board's rule
// (placed, moved, swapped, or refused on a given cell), a tap on the panel sends a placed one back,
// and a tap on the lifted tile or outside the board and panel puts it down. With a tile lifted, a
// tap on another free tile of the panel lifts that one instead. Drags are DragController's; a
// press that goes past the tap slop is never a tap.
#pragma once

#include "platform/scene.h"
#include "rules/board_model.h"
#include "rules/plane.h"

class GameLogic;

class BoardTapController : public platform::Behaviour {
 public:
  void attach(GameLogic& board) { mBoard = &board; }
  void update() override;

 private:
  // What a tap lands on.
  struct Spot {
    enum class Kind { Cell, Panel, Outside };
    Kind kind = Kind::Outside;
    int cell = -1;                // for a cell
    int tile = BoardModel::kNone;  // the free tile on the cell or the panel slot tapped, if any
  };

  bool boardOpen() const;
  Spot spotAt(rules::Vec3 p) const;
  void tap(rules::Vec3 p);
  void tapWithLifted(int lifted, const Spot& spot);
  void drop(int tile, DropTarget target);

  GameLogic* mBoard = nullptr;
};

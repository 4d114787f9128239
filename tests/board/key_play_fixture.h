// The board fixture played with keys: the key controller of the scene, the ring walked to a cell
// with the arrows, numbers typed there, and a level of order 4 where 1, 2 and 12 are free.
#pragma once

#include "board/board_fixture.h"
#include "board/board_key_controller.h"

namespace board_test {

class KeyPlayTest : public BoardTest {
 protected:
  BoardKeyController& keys() const;
  // Arrow taps from where the ring is (out of the panel first) to cell k.
  void ringTo(int k);
  // The ring to cell k, then `number` typed.
  void typeAt(int k, int number);
  // Level 2 of order 4 becomes Durer's square with 2, 12 and 1 free (cells 2, 11 and 15), and
  // opens.
  void openOnesFreeLevel();
};

}  // namespace board_test

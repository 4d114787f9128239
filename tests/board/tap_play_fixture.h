// The board fixture played with taps: a press and release on one spot of the board, from the
// mouse or from a finger on a touch screen, and the spots a tap can land on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board_fixture.h"

namespace board_test {

enum class Pointer { Mouse, Touch };
std::string nameOf(Pointer pointer);

class TapPlayTest : public BoardTest {
 protected:
  // A press and release at world point p, or a press there, `moves` moves towards `to` and the
  // release at `to`.
  void tapAt(Pointer pointer, platform::Vec3 p);
  void pressMoveRelease(Pointer pointer, platform::Vec3 from, platform::Vec3 to, int moves = 5);
  // A press at the first window point, moves through the ones between, the release at the last.
  void pressAlong(Pointer pointer, const std::vector<platform::Vec2>& path);
  // Each a stepped frame: the button or the finger down, moved, up, at window points.
  void pressAt(Pointer pointer, platform::Vec2 p);
  void moveTo(Pointer pointer, platform::Vec2 p);
  void releaseAt(Pointer pointer, platform::Vec2 p);
  // A tap on the free tile showing `number`, wherever it lies.
  void tapTile(Pointer pointer, int number);
  // Places the free tile showing `number` on cell k with two taps.
  void tapPlace(Pointer pointer, int number, int k);

  // The number on the lifted tile; nothing while none is lifted.
  std::optional<int> liftedNumber() const;
  // Drawn as the keys' pick draws a tile: raised and a little see-through.
  bool looksLifted(const platform::SceneObject& tile) const;
  // A spot of the free side that no tile of the panel covers, and one off both board and panel
  // (the sum ring's top left corner); neither under a control.
  platform::Vec3 panelGap() const;
  platform::Vec3 offBoard() const;
};

}  // namespace board_test

// A free tile's behaviour: once the press has gone past the tap slop it follows the pointer,
// lights the background cell under it, and on release hands its tile id to the board that created
// it and sounds the outcome. A press released within the slop is a tap, which is the board's tap
// controller's: the tile only gets its resting look back.
#pragma once

#include "platform/core/geometry.h"
#include "platform/scene.h"
#include "platform/world.h"

class GameLogic;

class DragController : public platform::Behaviour {
 public:
  platform::Vec3 mSpriteDragBeginPos{};  // the tile's position at the press; zero between drags
  platform::Vec3 mMouseDownPos{};        // the pointer's world position at the press

  // The board that owns this tile, and the tile's id in the board's model.
  void attach(GameLogic& board, int tile);
  void onPointerDown(const platform::PointerEvent& e) override;
  void onPointerDrag(const platform::PointerEvent& e) override;
  void onPointerUp(const platform::PointerEvent& e) override;
  void onContactBegin(platform::ContactCircle& other) override;
  void onContactEnd(platform::ContactCircle& other) override;

  // Drops the hold without judging anything: the tile gets its resting look back and the rest of
  // the press (drags, the release) is ignored. Its owner puts it back in its slot. False when the
  // tile was not held.
  bool letGo();

  // An on-screen control lies under this window position.
  static bool IsPointerOverControl(platform::Vec2 screenPosition);

 private:
  bool acceptsInput(const platform::PointerEvent& e) const;
  void cellContactChanged(platform::ContactCircle& other);

  GameLogic* mBoard = nullptr;
  int mTile = -1;
  // A press was accepted and its release is still to come.
  bool mHeld = false;
  // The held press has gone past the tap slop: the tile follows it.
  bool mDragging = false;
};

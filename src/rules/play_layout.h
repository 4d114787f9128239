// Where the play scene's pieces sit in a window of a given size, in window pixels (origin top
// left, y down): the board with its sum ring, the free panel's room and grid, the top row (back,
// level header, help) and the command buttons. A window wider than tall keeps the board where the
// board's rules put it (left of the centre, as high as it fits) with the controls and the free
// panel in a column on the right; a taller one stacks the top row, the board at full width, the
// free panel and the command strip at the bottom. Every button and every tile is seen at
// kMinTarget pixels or more, the size a finger can hit on a phone, wherever the window allows it.
#pragma once

#include <vector>

#include "rules/plane.h"

namespace play_layout {

// The smallest a player sees of a button or a tile, in window pixels.
inline constexpr float kMinTarget = 48;
// On the narrowest phones' browsers (under kNarrowPhone wide, 320 upright) a button is seen at
// kNarrowTarget or more.
inline constexpr float kNarrowTarget = 44;
inline constexpr float kNarrowPhone = 360;
// The picture of a tile covers at least this share of its box on each side, a button's at least
// kButtonFaceShare (the help button's face, the lowest, covers 0.866 of its height); the rest is
// their soft shadow. A button's box is at least kMinTarget / kButtonFaceShare, so what is seen is
// kMinTarget.
inline constexpr float kFaceShare = 0.9f;
inline constexpr float kButtonFaceShare = 0.86f;
// A tile or a cell is drawn at this share of its slot; the rest shows the base (or the paper)
// between them.
inline constexpr float kTileShare = 0.95f;
// The smallest window in which every button and tile is seen at kMinTarget or more at every
// shape, at 16:9: a lower one leaves a 5 x 5 board's cells too small, a narrower one its free
// panel too little room beside the board.
inline constexpr int kMinWindowWidth = 720;
inline constexpr int kMinWindowHeight = 405;
// The command buttons, in the order they are laid out.
inline constexpr int kCommandCount = 7;

// A box by its centre and size, in window pixels.
struct Box {
  rules::Vec2 centre;
  rules::Vec2 size;
  float left() const { return centre.x - size.x / 2; }
  float right() const { return centre.x + size.x / 2; }
  float top() const { return centre.y - size.y / 2; }
  float bottom() const { return centre.y + size.y / 2; }
};

struct PlayLayout {
  bool portrait = false;
  float scale = 1;   // the design's reference pixels to window pixels
  float button = 0;  // the side of every square button
  Box back, header, help;
  bool helpCaption = true;  // false: the help button shows its icon only
  Box commands[kCommandCount];
  Box hintStrip;  // the step hint's sentence, above the commands, clear of the board and the tiles
  rules::Vec2 boardCentre;
  float cell = 0;  // the side of one cell
  Box freeRoom;    // where the free panel may put tiles
  rules::Vec2 freeCentre;  // the centre of the free panel's grid
  float freeSlot = 0;         // the side of one slot of the free panel's grid
  int freeColumns = 1;
  // The board and its ring as drawn (the ring's badges are smaller than a cell).
  Box boardExtent(int order) const;
};

// The layout of the play scene for a window of `width` x `height` pixels, a board of `order` and
// a free panel that holds at most `freeTiles` tiles.
PlayLayout layOut(float width, float height, int order, int freeTiles);

}  // namespace play_layout

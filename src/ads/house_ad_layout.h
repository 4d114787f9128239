// Where the parts of the house advert go in a window of any shape: the card as large as the
// window allows up to its full size, the three covers in a row (a phone held upright has room
// for them across its width), and a close button of at least 48 window points in the card's
// top right corner, clear of the heading and the covers. Reference units; positions are of
// centres, from the card's centre, y up.
#pragma once

#include <array>

#include "platform/core/geometry.h"

struct HouseAdLayout {
  platform::Vec2 cardSize;
  platform::Vec2 headingPosition;
  platform::Vec2 headingSize;
  float headingFont = 0;
  platform::Vec2 closePosition;
  float closeSide = 0;
  std::array<platform::Vec2, 3> coverPositions{};
  platform::Vec2 coverSize;
  platform::Vec2 frameSize;  // the mat round each cover
};

// The layout for a canvas of `canvas` reference units drawn at `pointsPerReference` window
// points per reference unit.
HouseAdLayout houseAdLayout(platform::Vec2 canvas, float pointsPerReference);

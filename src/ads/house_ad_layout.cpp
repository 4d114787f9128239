#include "ads/house_ad_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kWindowMargin = 24;  // between the window's edges and the card
constexpr float kPad = 24;           // between the card's edges and what it holds
constexpr float kGap = 24;           // between neighbouring frames, and under the heading row
constexpr float kBottom = 40;        // under the covers
constexpr float kMat = 12;           // the frame's mat round a cover
constexpr float kCoverAspect = 300.0f / 400.0f;  // the covers' art, width over height
constexpr float kMaxCardWidth = 1120;
constexpr float kColumnGain = 1.1f;  // how much larger a column must show the covers
constexpr float kHeadingFont = 40;
constexpr float kMinHeadingPoints = 18;  // the heading's letters, however small the window
constexpr float kMinHeadingWidth = 480;
constexpr float kCloseSide = 64;
constexpr float kMinTouchPoints = 48;

float frameHeightOf(float frameWidth) { return (frameWidth - 2 * kMat) / kCoverAspect + 2 * kMat; }
float frameWidthOf(float frameHeight) { return (frameHeight - 2 * kMat) * kCoverAspect + 2 * kMat; }

// Whole reference units of at least `points` window points, so rounding never leaves a size a
// hair short.
float atLeastPoints(float side, float points, float pointsPerReference) {
  return pointsPerReference > 0 ? std::max(side, std::ceil(points / pointsPerReference)) : side;
}

}  // namespace

HouseAdLayout houseAdLayout(platform::Vec2 canvas, float pointsPerReference) {
  HouseAdLayout l;
  l.closeSide = atLeastPoints(kCloseSide, kMinTouchPoints, pointsPerReference);
  l.headingFont = atLeastPoints(kHeadingFont, kMinHeadingPoints, pointsPerReference);
  const float headerRow = std::max(l.headingFont * 1.6f, l.closeSide);
  const float aroundFrames = kPad + headerRow + kGap + kBottom;
  const platform::Vec2 room{std::min(canvas.x - 2 * kWindowMargin, kMaxCardWidth),
                            canvas.y - 2 * kWindowMargin - aroundFrames};

  // Three frames in a row or in a column, whichever shows the covers clearly larger: a row
  // unless the window is much taller than wide.
  const float rowWidth = std::min((room.x - 2 * kPad - 2 * kGap) / 3, frameWidthOf(room.y));
  const float columnWidth = std::min(room.x - 2 * kPad, frameWidthOf((room.y - 2 * kGap) / 3));
  const bool column = columnWidth > rowWidth * kColumnGain;
  const float frameWidth = std::max(2 * kMat + 1, column ? columnWidth : rowWidth);
  l.frameSize = {frameWidth, frameHeightOf(frameWidth)};
  l.coverSize = {l.frameSize.x - 2 * kMat, l.frameSize.y - 2 * kMat};
  const platform::Vec2 frames = column ? platform::Vec2{frameWidth, 3 * l.frameSize.y + 2 * kGap}
                                       : platform::Vec2{3 * frameWidth + 2 * kGap, l.frameSize.y};
  const float headerWidth = 2 * (kPad + l.closeSide + kGap) + kMinHeadingWidth;
  l.cardSize = {std::min(room.x, std::max(frames.x + 2 * kPad, headerWidth)), aroundFrames + frames.y};

  const float top = l.cardSize.y / 2;
  const float headerY = top - kPad - headerRow / 2;
  l.closePosition = {l.cardSize.x / 2 - kPad - l.closeSide / 2, headerY};
  // The heading centred, as wide as the close button leaves it on both sides.
  l.headingSize = {l.cardSize.x - 2 * (kPad + l.closeSide + kGap), headerRow};
  l.headingPosition = {0, headerY};
  const float framesTop = top - kPad - headerRow - kGap;
  for (size_t i = 0; i < l.coverPositions.size(); ++i) {
    const float step = static_cast<float>(i);
    l.coverPositions[i] = column ? platform::Vec2{0, framesTop - l.frameSize.y / 2 - step * (l.frameSize.y + kGap)}
                                 : platform::Vec2{(step - 1) * (frameWidth + kGap), framesTop - l.frameSize.y / 2};
  }
  return l;
}

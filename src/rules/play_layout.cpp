#include "rules/play_layout.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace play_layout {
namespace {

// The design's sizes in reference pixels (a 1280 x 720 window, or 720 x 1280 upright).
constexpr float kButton = 64;
constexpr float kMargin = 24;
constexpr float kSideMargin = 16;  // beside the board standing upright
constexpr float kSpacing = 12;
constexpr float kHelpWidthShare = 176.0f / 64.0f;  // the help button with its caption
constexpr float kTouch = 56;  // the design's smallest touch target
constexpr float kRounding = 0.01f;  // what float arithmetic may lose of a size that fits exactly
constexpr float kTightGap = 1;
// The step hint's strip: two lines of its text.
constexpr float kHintStrip = 64;
constexpr float kSmallestHintStrip = 36;
constexpr float kNarrowHintStrip = 320;
constexpr float kSmallest = 8;
constexpr float kSmallestSpacing = 6;
// The ring's badges reach this far beyond the board's outer cells, in cells.
constexpr float kRingReach = 0.8f;
// The board's rules: the board with its ring fits the left 60 % and the full height, centred at
// 0.3 of the width from the left; the free panel is 40 % wide, centred at 0.8 of the width.
constexpr float kBoardShare = 0.6f;
constexpr float kBoardCentre = 0.3f;
constexpr float kFreeShare = 0.4f;
constexpr float kFreeCentre = 0.8f;

struct Sizes {
  float scale, button, margin, spacing;
};

Sizes sizesFor(float scale, float margin) {
  return {scale, std::max(kMinTarget / kButtonFaceShare, kButton * scale), std::max(kSmallest, margin * scale),
          std::max(kSmallestSpacing, kSpacing * scale)};
}

struct Grid {
  float slot = 0;
  int columns = 1;
};

// The largest slot, at most `cap`, at which `count` tiles fill rows of a grid inside the room.
// Of equal slots the wide grid wins when the room is wider than tall, else the tall one.
Grid fitGrid(rules::Vec2 room, int count, float cap) {
  Grid best;
  const bool preferWide = room.x > room.y;
  for (int c = 1; c <= std::max(count, 1); ++c) {
    const int rows = (std::max(count, 1) + c - 1) / c;
    const float slot = std::min({room.x / static_cast<float>(c), room.y / static_cast<float>(rows), cap});
    if (slot > best.slot || (preferWide && slot == best.slot)) best = {slot, c};
  }
  return best;
}

int rowsOf(int count, int columns) { return (count + columns - 1) / columns; }

// Boxes of `count` buttons in a row from `left`, `gap` apart, centred on y.
void row(Box* out, int count, float left, float y, const Sizes& s) {
  for (int i = 0; i < count; ++i) {
    out[i] = {{left + s.button / 2 + static_cast<float>(i) * (s.button + s.spacing), y}, {s.button, s.button}};
  }
}

float rowWidth(int count, const Sizes& s) {
  return static_cast<float>(count) * s.button + static_cast<float>(std::max(count - 1, 0)) * s.spacing;
}

int rowCapacity(float width, const Sizes& s) {
  return std::max(1, static_cast<int>(std::floor((width + s.spacing) / (s.button + s.spacing))));
}

// Lying on its side, the commands share the right column's width: the buttons give up size down
// to the design's touch target to keep them in one row.
float buttonInColumn(const Sizes& s, float column) {
  const float inRow = (column - static_cast<float>(kCommandCount - 1) * s.spacing) / static_cast<float>(kCommandCount);
  const float smallest = std::max(kMinTarget / kButtonFaceShare, kTouch * s.scale) - kRounding;
  return inRow < s.button && inRow >= smallest ? inRow : s.button;
}

// A strip narrower than kNarrowHintStrip pixels holds twice the lines.
float hintStripHeight(const Sizes& s, float width) {
  return std::max(kSmallestHintStrip, kHintStrip * s.scale) * (width < kNarrowHintStrip ? 2.0f : 1.0f);
}

// Standing upright the buttons keep their seen size (kNarrowTarget on the narrowest phones); the
// commands take as many rows of equal length as that needs.
float uprightButton(const Sizes& s, float width) {
  return width < kNarrowPhone ? std::max(kNarrowTarget / kButtonFaceShare, kButton * s.scale) : s.button;
}

// Back and the level header from the left of [left, right], help at the right; with its caption
// when there is room for it beside `commands` more buttons after the header.
void topRow(PlayLayout& p, float left, float right, float y, const Sizes& s, int commands = 0) {
  const float captionWidth = s.button * kHelpWidthShare;
  p.helpCaption = rowWidth(2 + commands, s) + s.spacing + captionWidth <= right - left;
  const float helpWidth = p.helpCaption ? captionWidth : s.button;
  p.back = {{left + s.button / 2, y}, {s.button, s.button}};
  p.header = {{left + s.button * 1.5f + s.spacing, y}, {s.button, s.button}};
  p.help = {{right - helpWidth / 2, y}, {helpWidth, s.button}};
}

// Puts the free panel's grid in its room: the rules' grid when `rule` fits, else the largest
// grid that does, centred, its tiles never larger than a cell.
void placeFreePanel(PlayLayout& p, int freeTiles, const Grid* rule, rules::Vec2 ruleCentre) {
  const int count = std::max(freeTiles, 1);
  if (rule) {
    const Box ruleBox{ruleCentre, {rule->slot * static_cast<float>(rule->columns),
                                   rule->slot * static_cast<float>(rowsOf(count, rule->columns))}};
    if (ruleBox.left() >= p.freeRoom.left() && ruleBox.right() <= p.freeRoom.right() &&
        ruleBox.top() >= p.freeRoom.top() && ruleBox.bottom() <= p.freeRoom.bottom()) {
      p.freeSlot = rule->slot;
      p.freeColumns = rule->columns;
      p.freeCentre = ruleCentre;
      return;
    }
  }
  const Grid fit = fitGrid(p.freeRoom.size, count, p.cell);
  p.freeSlot = fit.slot;
  p.freeColumns = fit.columns;
  p.freeCentre = p.freeRoom.centre;
}

Box spanning(float left, float top, float right, float bottom) {
  return {{(left + right) / 2, (top + bottom) / 2}, {std::max(right - left, 0.0f), std::max(bottom - top, 0.0f)}};
}

// The commands in columns at the right edge `right`, from the bottom up, and the top row over
// [left, right] beside them. Where that saves a column, the step hint (the second command) goes
// into the top row after the level header, its gaps closed down to kTightGap if need be. Returns
// the width the columns take with the space left of them.
float commandColumns(PlayLayout& p, float left, float right, float bottomY, float room, float topY, const Sizes& s) {
  const float step = s.button + s.spacing;
  const int perColumn = std::min(kCommandCount, rowCapacity(room, s));
  const int withoutStep = rowsOf(kCommandCount - 1, perColumn);
  Sizes top = s;
  top.spacing = std::min(s.spacing, (right - static_cast<float>(withoutStep) * step - left - 4 * s.button) / 3);
  const bool stepOnTop = withoutStep < rowsOf(kCommandCount, perColumn) && top.spacing >= kTightGap;
  const int inColumns = stepOnTop ? kCommandCount - 1 : kCommandCount;
  const int columns = rowsOf(inColumns, perColumn);
  const float taken = static_cast<float>(columns) * step;
  for (int i = 0, placed = 0; i < kCommandCount; ++i) {
    if (stepOnTop && i == 1) {
      p.commands[i] = {{left + s.button * 2.5f + 2 * top.spacing, topY}, {s.button, s.button}};
      continue;
    }
    const int column = placed / perColumn;
    const int inColumn = std::min(perColumn, inColumns - column * perColumn);
    const float x = right - s.button / 2 - static_cast<float>(columns - 1 - column) * step;
    p.commands[i] = {{x, bottomY - static_cast<float>(inColumn - 1 - placed % perColumn) * step}, {s.button, s.button}};
    ++placed;
  }
  topRow(p, left, right - taken + s.spacing / 2, topY, stepOnTop ? top : s, stepOnTop ? 1 : 0);
  return taken;
}

// The side of a cell standing upright, from `largest` down in half pixels: the first at which the
// free panel's slots (`slotAt` a cell's side) are at least the smallest a tile is seen large
// enough at, or as large as a cell. A window too narrow for both (a phone's browser) takes the
// cell at which the smaller of a cell and a slot is largest.
template <class SlotAt>
float boardCell(float largest, SlotAt slotAt) {
  const float smallestSlot = kMinTarget / (kFaceShare * kTileShare);
  float best = 0, bestCell = largest;
  for (float cell = largest; cell > 1 && cell > best; cell -= 0.5f) {
    const float slot = slotAt(cell);
    if (slot >= std::min(cell, smallestSlot)) return cell;
    if (slot > best) {
      best = slot;
      bestCell = cell;
    }
  }
  return bestCell;
}

// Lying on its side in a window too low for the arrangement above (a phone's browser, 320 high):
// a column of buttons at each edge, back, the level header and help from the top left followed by
// the commands the right column has no room for, the rest of the commands from the bottom right;
// between them the board, as large as the free panel beside it leaves room for, and the step
// hint's sentence at the foot of the free panel's column.
PlayLayout lowLandscape(float w, float h, int order, int freeTiles) {
  const Sizes s = sizesFor(std::min(w / 1280, h / 720), 0);
  PlayLayout p;
  p.scale = s.scale;
  p.button = s.button;
  p.helpCaption = false;
  const float step = s.button + s.spacing;
  const int right = std::min(kCommandCount, rowCapacity(h - 2 * s.margin, s));
  const int left = kCommandCount - right;
  auto leftBox = [&](int i) {
    return Box{{s.margin + s.button / 2, s.margin + s.button / 2 + step * static_cast<float>(i)}, {s.button, s.button}};
  };
  p.back = leftBox(0);
  p.header = leftBox(1);
  p.help = leftBox(2);
  for (int i = 0; i < left; ++i) p.commands[i] = leftBox(3 + i);
  for (int i = 0; i < right; ++i) {
    const float y = h - s.margin - s.button / 2 - step * static_cast<float>(right - 1 - i);
    p.commands[left + i] = {{w - s.margin - s.button / 2, y}, {s.button, s.button}};
  }
  const float x0 = s.margin + step, x1 = w - s.margin - step, bottom = h - s.margin;
  const float span = static_cast<float>(order) + 2 * kRingReach;
  const int count = std::max(freeTiles, 1);
  auto stripTop = [&](float freeLeft) { return bottom - hintStripHeight(s, x1 - freeLeft); };
  // The sentence takes room of its own unless that leaves the tiles too small to hit; then it
  // lies over the free panel's foot while it shows.
  auto fitBeside = [&](bool ownRoom) {
    auto roomBeside = [&](float cell) {
      const float freeLeft = x0 + span * cell + s.spacing;
      return spanning(freeLeft, s.margin, x1, ownRoom ? stripTop(freeLeft) - s.spacing : bottom);
    };
    p.cell = boardCell(std::min(x1 - x0, h - 2 * s.margin) / span,
                       [&](float cell) { return fitGrid(roomBeside(cell).size, count, cell).slot; });
    p.freeRoom = roomBeside(p.cell);
    p.boardCentre = {x0 + span * p.cell / 2, h / 2};
    placeFreePanel(p, freeTiles, nullptr, {});
  };
  fitBeside(true);
  if (std::min(p.cell, p.freeSlot) < kMinTarget / (kFaceShare * kTileShare)) fitBeside(false);
  p.hintStrip = spanning(p.freeRoom.left(), stripTop(p.freeRoom.left()), x1, bottom);
  return p;
}

// Whether the layout's buttons fail to fit a window of `w` x `h`: one reaches outside it or two
// share some of their boxes.
bool controlsClash(const PlayLayout& p, float w, float h) {
  std::vector<Box> boxes{p.back, p.header, p.help};
  boxes.insert(boxes.end(), std::begin(p.commands), std::end(p.commands));
  auto apart = [](const Box& a, const Box& b) {
    return a.right() <= b.left() + kRounding || b.right() <= a.left() + kRounding || a.bottom() <= b.top() + kRounding ||
           b.bottom() <= a.top() + kRounding;
  };
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    if (a.left() < 0 || a.top() < 0 || a.right() > w || a.bottom() > h) return true;
    for (size_t j = i + 1; j < boxes.size(); ++j) {
      if (!apart(a, boxes[j])) return true;
    }
  }
  return false;
}

// Wider than tall: the board where its rules put it, the rest in a column on the right: the top
// row, the free panel and the commands in a row at the bottom. A column too narrow for that row
// puts the commands in columns of their own at the window's right edge, from the bottom up.
PlayLayout landscape(float w, float h, int order, int freeTiles) {
  Sizes s = sizesFor(std::min(w / 1280, h / 720), kMargin);
  s.button = buttonInColumn(s, (w - s.margin) - (kBoardShare * w + s.margin));
  PlayLayout p;
  p.scale = s.scale;
  p.cell = std::min(kBoardShare * w, h) / static_cast<float>(order + 2);
  p.boardCentre = {kBoardCentre * w, h / 2};
  // The tiles' own share of their slots keeps them clear of the ring and the buttons besides.
  const float boardRight = p.boardExtent(order).right() + s.spacing / 2;
  float left = kBoardShare * w + s.margin;
  float right = w - s.margin;
  const bool inRow = rowCapacity(right - left, s) >= kCommandCount;
  // Beside the board, the top row with the step hint in it and the commands' column must fit.
  // Only a window smaller than the desktop's (a phone's browser) takes the buttons down to the
  // boxes of kMinTarget.
  const bool phone = w < static_cast<float>(kMinWindowWidth) || h < static_cast<float>(kMinWindowHeight);
  const float smallest = phone ? kMinTarget : kMinTarget / kButtonFaceShare;
  if (!inRow) s.button = std::min(s.button, std::max(smallest, (right - boardRight - 4.5f * s.spacing) / 5));
  p.button = s.button;
  const float topY = s.margin + s.button / 2;
  const float bottomY = h - s.margin - s.button / 2;
  float roomBottom = bottomY - s.button / 2 - s.spacing;
  if (inRow) {
    row(p.commands, kCommandCount, left + (right - left - rowWidth(kCommandCount, s)) / 2, bottomY, s);
    topRow(p, left, right, topY, s);
  } else {
    // The column keeps the least margin to the window's edge, to leave the top row room.
    left = boardRight;
    right = w - kSmallest;
    right -= commandColumns(p, left, right, bottomY, h - 2 * s.margin, topY, s) - s.spacing / 2;
    roomBottom = h - s.margin;
  }
  const float freeLeft = std::max(left, boardRight);
  p.hintStrip = spanning(freeLeft, roomBottom - hintStripHeight(s, right - freeLeft), right, roomBottom);
  // The sentence takes room of its own unless that leaves the free tiles too small to hit (a
  // small window with many tiles); then it lies over the free panel's foot while it shows.
  const Grid rule{p.cell, std::max(static_cast<int>(kFreeShare * w / p.cell), 1)};
  auto fitAbove = [&](float bottom) {
    p.freeRoom = spanning(freeLeft, topY + s.button / 2 + s.spacing, right, bottom);
    placeFreePanel(p, freeTiles, &rule, {kFreeCentre * w, h / 2});
  };
  fitAbove(p.hintStrip.top() - s.spacing);
  if (p.freeSlot < std::min(p.cell, kMinTarget / (kFaceShare * kTileShare))) fitAbove(roomBottom);
  return p;
}

// Taller than wide: the top row, the board as wide as the window allows, the free panel, and the
// commands at the bottom within the thumb's reach. The board gives up size only so far as the
// free panel needs to keep its tiles at the smallest a finger can hit.
PlayLayout portrait(float w, float h, int order, int freeTiles) {
  Sizes s = sizesFor(std::min(w / 720, h / 1280), kMargin);
  s.button = uprightButton(s, w);
  // Buttons larger than the design's scale leave the margins at their least.
  if (s.button > kButton * s.scale) s.margin = kSmallest;
  const float side = std::max(kSmallest, kSideMargin * s.scale);
  PlayLayout p;
  p.portrait = true;
  p.scale = s.scale;
  p.button = s.button;
  const float topY = s.margin + s.button / 2;
  // A window too narrow for the commands in one row puts the first of them in the top row, after
  // the level header, so the rest make one row; failing that they take rows of equal length.
  const int capacity = rowCapacity(w - 2 * s.margin, s);
  const int up = capacity < kCommandCount && kCommandCount - (capacity - 3) <= capacity ? capacity - 3 : 0;
  topRow(p, s.margin, w - s.margin, topY, s, up);
  row(p.commands, up, s.margin + 2 * (s.button + s.spacing), topY, s);
  const int below = kCommandCount - up;
  const int rows = rowsOf(below, std::min(below, capacity));
  const int perRow = rowsOf(below, rows);
  const float step = s.button + s.spacing;
  const float bottomY = h - s.margin - s.button / 2;
  for (int r = 0; r < rows; ++r) {
    const int first = up + r * perRow;
    const int count = std::min(perRow, kCommandCount - first);
    row(p.commands + first, count, (w - rowWidth(count, s)) / 2, bottomY - step * static_cast<float>(rows - 1 - r), s);
  }
  const float boardTop = topY + s.button / 2 + s.spacing;
  const float commandsTop = bottomY - s.button / 2 - step * static_cast<float>(rows - 1);
  p.hintStrip = spanning(s.margin, commandsTop - s.spacing - hintStripHeight(s, w - 2 * s.margin), w - s.margin,
                         commandsTop - s.spacing);
  // The sentence takes room of its own unless that leaves the free tiles too small to hit; then it
  // lies over the free panel's foot while it shows.
  const float span = static_cast<float>(order) + 2 * kRingReach;
  const int count = std::max(freeTiles, 1);
  auto fitBelow = [&](float roomBottom) {
    auto roomBelow = [&](float cell) { return spanning(side, boardTop + span * cell + s.spacing, w - side, roomBottom); };
    p.cell = boardCell(std::min(w - 2 * side, roomBottom - boardTop) / span,
                       [&](float cell) { return fitGrid(roomBelow(cell).size, count, cell).slot; });
    p.freeRoom = roomBelow(p.cell);
    p.boardCentre = {w / 2, boardTop + span * p.cell / 2};
    placeFreePanel(p, freeTiles, nullptr, {});
  };
  fitBelow(p.hintStrip.top() - s.spacing);
  if (std::min(p.cell, p.freeSlot) < kMinTarget / (kFaceShare * kTileShare)) fitBelow(commandsTop - s.spacing);
  return p;
}

}  // namespace

Box PlayLayout::boardExtent(int order) const {
  const float span = (static_cast<float>(order) + 2 * kRingReach) * cell;
  return {boardCentre, {span, span}};
}

PlayLayout layOut(float width, float height, int order, int freeTiles) {
  if (height > width) return portrait(width, height, order, freeTiles);
  const PlayLayout wide = landscape(width, height, order, freeTiles);
  return controlsClash(wide, width, height) ? lowLandscape(width, height, order, freeTiles) : wide;
}

}  // namespace play_layout

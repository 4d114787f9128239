/*
 * Each update compares the texts, the scale and the shape with those of the last layout and calls
 * layOut only on a difference. layOut goes down the rows, measures each one, places its cells and
 * adds its height to the running top, then sizes the list's content and records what it used. That
 * record is what keeps the next update idle.
 */
#include "screens/text_table.h"

#include <algorithm>

#include "platform/engine.h"

namespace {

// Text is measured in window pixels and the result turned back into list units. A column of 200
// with padding 10 at scale 2 wraps at 360 pixels; a block 90 pixels high then needs 45 units.
// Cells beyond the last column are ignored.
float rowHeightOf(const std::vector<platform::UiText*>& row, const TextTable::Shape& s, float pixelsPerUnit) {
  float tallest = s.rowHeight;
  for (size_t column = 0; column < row.size() && column < s.columns.size(); ++column) {
    if (!row[column]) continue;
    const float width = (s.columns[column] - 2 * s.padding) * pixelsPerUnit;
    tallest = std::max(tallest, platform::textBlockSize(*row[column], width, pixelsPerUnit).y / pixelsPerUnit);
  }
  return tallest;
}

void placeRow(const std::vector<platform::UiText*>& row, const TextTable::Shape& s, float top, float height) {
  float left = 0;
  for (size_t column = 0; column < row.size() && column < s.columns.size(); ++column) {
    const float width = s.columns[column];
    if (platform::UiText* text = row[column]) {
      // The place given is the cell's centre: with columns of 100 and 60, the second cell sits at
      // x = 130.
      text->object().get<platform::UiRect>()->place({0, 1}, {left + width / 2, -(top + height / 2)},
                                                    {width - 2 * s.padding, height});
    }
    // Empty cells take up their column too, so the texts after them stay in line.
    left += width;
  }
}

const std::string& textOf(const platform::UiText* text) {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kEmpty;
  return text ? text->text : kEmpty;
}

// Whether the cells, read row by row, still hold the texts last laid out.
bool sameTexts(const std::vector<std::vector<platform::UiText*>>& rows, const std::vector<std::string>& laidOut) {
  size_t index = 0;
  for (const auto& row : rows) {
    for (const platform::UiText* text : row) {
      if (index >= laidOut.size() || laidOut[index] != textOf(text)) return false;
      ++index;
    }
  }
  // Fewer cells than last time match all the way, so the count decides.
  return index == laidOut.size();
}

void recordTexts(const std::vector<std::vector<platform::UiText*>>& rows, std::vector<std::string>& laidOut) {
  laidOut.clear();
  for (const auto& row : rows) {
    for (const platform::UiText* text : row) laidOut.push_back(textOf(text));
  }
}

}  // namespace

void TextTable::update() {
  if (sameTexts(rows, mLaidOutTexts) && pixelsPerUnit == mLaidOutScale && shape == mLaidOutShape) return;
  layOut();
}

float TextTable::layOut() {
  float top = 0;
  for (const auto& row : rows) {
    for (platform::UiText* text : row) {
      // Set before measuring, since the row's height depends on it.
      if (text) text->fontSize = shape.fontSize;
    }
    // Without a scale nothing can be measured, so rows get the smallest height until a new scale
    // brings another layout.
    const float height = pixelsPerUnit > 0 ? rowHeightOf(row, shape, pixelsPerUnit) : shape.rowHeight;
    placeRow(row, shape, top, height);
    top += height + shape.spacing;
  }
  // No spacing follows the last row: two rows of 30 with spacing 5 take 65.
  if (!rows.empty()) top -= shape.spacing;
  if (list && list->content) {
    float width = 0;
    for (float column : shape.columns) width += column;
    list->content->get<platform::UiRect>()->size = {width, top};
    list->setOffset(list->offset());  // still in range for the new height
  }
  recordTexts(rows, mLaidOutTexts);
  mLaidOutScale = pixelsPerUnit;
  mLaidOutShape = shape;
  platform::requestFrame();
  return top;
}

#include "screens/text_table.h"

#include <algorithm>

#include "platform/engine.h"

namespace {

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
      text->object().get<platform::UiRect>()->place({0, 1}, {left + width / 2, -(top + height / 2)},
                                                    {width - 2 * s.padding, height});
    }
    left += width;
  }
}

}  // namespace

void TextTable::update() {
  std::vector<std::string> texts;
  for (const auto& row : rows) {
    for (const platform::UiText* text : row) texts.push_back(text ? text->text : std::string());
  }
  if (texts == mLaidOutTexts && pixelsPerUnit == mLaidOutScale && shape == mLaidOutShape) return;
  layOut();
  mLaidOutTexts = std::move(texts);
  mLaidOutScale = pixelsPerUnit;
  mLaidOutShape = shape;
}

float TextTable::layOut() {
  float top = 0;
  for (const auto& row : rows) {
    for (platform::UiText* text : row) {
      if (text) text->fontSize = shape.fontSize;
    }
    const float height = pixelsPerUnit > 0 ? rowHeightOf(row, shape, pixelsPerUnit) : shape.rowHeight;
    placeRow(row, shape, top, height);
    top += height + shape.spacing;
  }
  if (!rows.empty()) top -= shape.spacing;
  if (list && list->content) {
    float width = 0;
    for (float column : shape.columns) width += column;
    list->content->get<platform::UiRect>()->size = {width, top};
    list->setOffset(list->offset());  // still in range for the new height
  }
  platform::requestFrame();
  return top;
}

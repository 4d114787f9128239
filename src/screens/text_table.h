// A table of texts in a scrolling list whose rows are as tall as their tallest cell's lines at the
// width of its column: a text that wraps pushes the rows under it down instead of drawing over
// them, and the list scrolls when the rows outgrow it.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

class TextTable : public platform::Behaviour {
 public:
  platform::ScrollView* list = nullptr;              // the cells are children of its content
  std::vector<std::vector<platform::UiText*>> rows;  // by row, then column; nullptr: an empty cell

  // The measures in the list's units: the column widths, the smallest row, the room between a
  // cell's text and its column's edges, the room between two rows and the font size of the cells.
  struct Shape {
    std::vector<float> columns;
    float rowHeight = 0;
    float padding = 0;
    float spacing = 0;
    float fontSize = 0;
    bool operator==(const Shape&) const = default;
  };
  Shape shape;
  float pixelsPerUnit = 0;  // window pixels per list unit; 0 until the card around it is sized

  // Lays the rows out again whenever a text, the shape or the scale has changed since the last time.
  void update() override;
  // Lays the rows out now and returns the height they take.
  float layOut();

 private:
  std::vector<std::string> mLaidOutTexts;
  float mLaidOutScale = 0;
  Shape mLaidOutShape;
};

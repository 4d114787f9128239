// A table of texts whose rows are as tall as their wrapped texts: a long text pushes the rows
// under it down, an empty or missing cell keeps the smallest row, and a text that changes while
// the table shows lays it out again on the next frame.
#include "screens/text_table.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/scene_kit.h"
#include "platform/harness.h"
#include "platform/ui.h"

namespace {

using platform::Rect;
using platform::UiText;

// The smallest row height, in layout units before the UI scale.
constexpr float kRow = 30;
constexpr const char* kLong = "A text far too long for its narrow column, so that it breaks onto several lines";

// A table of three rows with two short texts each, and a fourth with a missing and an empty cell.
// The tests change texts and measure again after a few frames.
class TextTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SceneObject& root = kit::canvas("Canvas");
    platform::SceneObject& view = kit::panel(root, "List", kit::anchor::kCenter, {}, {400, 600});
    list = &view.add<platform::ScrollView>();
    list->content = &kit::panel(view, "Content", kit::anchor::kTop, {}, {});
    table = &root.add<TextTable>();
    table->list = list;
    for (int row = 0; row < 3; ++row) {
      UiText& left = cell(row, 0, "Short");
      UiText& right = cell(row, 1, "Also short");
      table->rows.push_back({&left, &right});
    }
    // Only the left cell is missing. Every row has a right cell, which is why rowRect and
    // rowHeight measure column 1.
    table->rows.push_back({nullptr, &cell(3, 1, "")});
    // Columns 240 and 160 wide and rows at least kRow high; the checks below rely on the 6 as the
    // margin on each side of a text and on the 4 as the gap between rows.
    table->shape = {{240, 160}, kRow, 6, 4, 20};
    table->pixelsPerUnit = platform::uiScale();
    harness.step();
  }
  UiText& cell(int row, int column, const std::string& text) {
    return kit::label(*list->content, "Cell_" + std::to_string(row) + "_" + std::to_string(column), text, 20,
                      kit::anchor::kTopLeft, {}, {});
  }
  // The rectangle is on screen and so includes the UI scale, while rowHeight is in layout units.
  // Comparing the two needs a factor of uiScale().
  Rect rowRect(int row) const { return table->rows[row][1]->object().get<platform::UiRect>()->screenRect(); }
  float rowHeight(int row) const { return table->rows[row][1]->object().get<platform::UiRect>()->size.y; }

  platform::Harness harness;
  platform::ScrollView* list = nullptr;
  TextTable* table = nullptr;
};

TEST_F(TextTableTest, RowsStackAtTheirTextsHeightWithTheSpacingBetween) {
  const float oneLine = rowHeight(0);
  EXPECT_GE(oneLine, kRow);
  EXPECT_FLOAT_EQ(rowHeight(3), kRow) << "a row of an empty and a missing cell keeps the smallest height";
  for (int row = 1; row < 4; ++row) {
    EXPECT_NEAR(rowRect(row).y, rowRect(row - 1).y + rowRect(row - 1).h + 4 * platform::uiScale(), 0.5f);
  }
  // Three one-line rows, one smallest row and the three gaps between four rows: with one-line rows
  // of 30 that would be 90 + 30 + 12 = 132.
  EXPECT_FLOAT_EQ(list->contentHeight(), 3 * oneLine + kRow + 3 * 4);
}

TEST_F(TextTableTest, ATextThatWrapsPushesTheRowsUnderItDown) {
  const float oneLine = rowHeight(0);
  // Measured before the text changes, as the base for how far the row moves.
  const float below = rowRect(2).y;
  table->rows[1][0]->text = kLong;  // in the wider column, still several lines
  harness.step(2);
  const float tall = rowHeight(1);
  EXPECT_GT(tall, 2.5f * oneLine) << "the row takes every line of its text";
  EXPECT_EQ(table->rows[1][0]->object().get<platform::UiRect>()->size.y, tall) << "every cell of a row is as tall";
  // Row 2 must move by exactly what row 1 grew, turned into screen units.
  EXPECT_NEAR(rowRect(2).y - below, (tall - oneLine) * platform::uiScale(), 0.5f);
  const platform::Vec2 drawn =
      platform::textBlockSize(*table->rows[1][0], (240 - 12) * platform::uiScale(), platform::uiScale());
  EXPECT_LE(drawn.y, tall * platform::uiScale() + 0.5f);
}

TEST_F(TextTableTest, AListTallerThanItsViewScrollsToItsLastRow) {
  for (auto& row : table->rows) {
    // The last row's left cell is null and is skipped, so that row keeps its smallest height.
    if (row[0]) row[0]->text = std::string(kLong) + " " + kLong;
  }
  harness.step(2);
  // Without more content than view there would be nothing to scroll, and the check below would
  // prove nothing.
  ASSERT_GT(list->contentHeight(), list->viewportHeight());
  list->setOffset(list->maxOffset());
  harness.step();
  const Rect view = list->object().get<platform::UiRect>()->screenRect();
  // At the largest offset the last row's bottom edge meets the view's: nothing is cut off and no
  // empty space follows.
  EXPECT_NEAR(rowRect(3).y + rowRect(3).h, view.y + view.h, 0.5f);
}

}  // namespace

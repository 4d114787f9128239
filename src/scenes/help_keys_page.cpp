#include "scenes/help_keys_page.h"

#include <string>
#include <vector>

#include "i18n/local_language_controller.h"
#include "kit/scene_kit.h"
#include "screens/scroll_bar.h"
#include "screens/text_table.h"

namespace scenes {

using namespace kit;  // the building blocks every scene is made of
namespace {

using Align = platform::UiText::Align;

// One row: the action's text key, then the keys as printed (empty where the device has none).
struct KeyRow {
  const char* action;
  const char* keyboard;
  const char* gamepad;
};

const std::vector<KeyRow>& keyRows() {
  static const std::vector<KeyRow> rows = {
      {"keys_move", "Arrow keys", "D-pad, stick"},
      {"keys_type", "0 - 9, Enter", ""},
      {"keys_pick", "Enter, Space", "A"},
      {"keys_back", "Esc", "B"},
      {"keys_remove", "Backspace, Delete", ""},
      {"keys_peek", "H", "Y"},
      {"keys_step", "S", "X"},
      {"keys_board", "E, K, X", ""},
      {"keys_undo", "Ctrl+Z, Ctrl+Y", "LB, RB"},
      {"keys_win", "Enter, R", "A, X"},
      {"keys_help", "F1, ?", "Start"},
  };
  return rows;
}

constexpr float kBarWidth = 6;     // the scroll bar's, in design units
constexpr float kCellPadding = 6;  // between a cell's text and its column's edges

std::string cellName(int row, int column) { return "Row_" + std::to_string(row) + "_" + std::to_string(column); }

// A cell of the table in the list's content, placed by the page's TextTable.
platform::UiText& cell(platform::SceneObject& content, int row, int column, const std::string& text,
                       platform::Color colour) {
  return label(content, cellName(row, column), text, KeysTable{}.fontSize, anchor::kTopLeft, {}, {}, colour,
               Align::UpperLeft);  // the keys level with the first line of their action
}

platform::UiText& localisedCell(platform::SceneObject& content, int row, int column, const char* key,
                                platform::Color colour) {
  platform::UiText& text = cell(content, row, column, "", colour);
  text.object().add<LocalLanguageController>(std::string(key));
  return text;
}

// Row 0 holds the column headings; the keys' rows follow. Every key cell is bold.
std::vector<std::vector<platform::UiText*>> buildCells(platform::SceneObject& content) {
  platform::UiText& keyboard = localisedCell(content, 0, 1, "keys_keyboard", palette::kTextSecondary);
  platform::UiText& gamepad = localisedCell(content, 0, 2, "keys_gamepad", palette::kTextSecondary);
  keyboard.bold = gamepad.bold = true;
  std::vector<std::vector<platform::UiText*>> rows = {{nullptr, &keyboard, &gamepad}};
  for (const KeyRow& r : keyRows()) {
    const int row = static_cast<int>(rows.size());
    platform::UiText& action = localisedCell(content, row, 0, r.action, palette::kText);
    platform::UiText& keys = cell(content, row, 1, r.keyboard, palette::kText);
    platform::UiText& pad = cell(content, row, 2, r.gamepad, palette::kText);
    keys.bold = pad.bold = true;
    rows.push_back({&action, &keys, &pad});
  }
  return rows;
}

float tableWidth(const KeysTable& table) { return table.columns[0] + table.columns[1] + table.columns[2]; }

}  // namespace

platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number) {
  platform::SceneObject& page = panel(dialog, "Tip_" + std::to_string(number), anchor::kCenter, {}, {});
  platform::UiText& heading = label(page, "Heading", "", 32, anchor::kTop, {}, {}, palette::kText, Align::MiddleLeft);
  heading.object().add<LocalLanguageController>(std::string("keys_title"));
  heading.bold = true;

  platform::SceneObject& view = panel(page, "Rows", anchor::kTopLeft, {}, {});
  // An empty image over the list takes the finger that drags it.
  image(view, "Grip", nullptr, anchor::kCenter, {}, {}).object().get<platform::UiRect>()->stretch();
  auto& list = view.add<platform::ScrollView>();
  list.content = &panel(view, "Content", anchor::kTop, {}, {});
  auto& table = page.add<TextTable>();
  table.list = &list;
  table.rows = buildCells(*list.content);
  addScrollBar(page, list, kBarWidth);
  return page;
}

std::vector<card_fit::Place> keysPlaces(const std::string& page, const KeysTable& table, platform::Vec2 pageSize) {
  const float width = tableWidth(table);
  const float listHeight = pageSize.y - table.headingHeight;
  const float listTop = -(table.headingHeight + listHeight / 2);
  return {
      {page + "/Heading", anchor::kTop, {0, -table.headingHeight / 2}, {pageSize.x, table.headingHeight}, 1,
       table.headingHeight * 0.66f},
      {page + "/Rows", anchor::kTopLeft, {width / 2, listTop}, {width, listHeight}},
      {page + "/ScrollBar", anchor::kTopRight, {-kBarWidth / 2, listTop}, {kBarWidth, listHeight}},
  };
}

void arrangeKeys(platform::SceneObject& page, const KeysTable& table, float pixelsPerUnit) {
  auto* rows = page.get<TextTable>();
  if (!rows) return;
  rows->shape = {{table.columns[0], table.columns[1], table.columns[2]}, table.rowHeight, kCellPadding,
                 table.rowSpacing, table.fontSize};
  rows->pixelsPerUnit = pixelsPerUnit;
  rows->layOut();
}

}  // namespace scenes

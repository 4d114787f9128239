#include "scenes/help_keys_page.h"

#include <string>
#include <vector>

#include "i18n/local_language_controller.h"
#include "kit/scene_kit.h"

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
      {"keys_board", "E, K, X", ""},
      {"keys_undo", "Ctrl+Z, Ctrl+Y", "LB, RB"},
      {"keys_win", "Enter, R", "A, X"},
      {"keys_help", "", "Start"},
  };
  return rows;
}

// Row 0 holds the column headings; the keys' rows follow.
int rowCount() { return static_cast<int>(keyRows().size()) + 1; }

std::string cellName(int row, int column) { return "Row_" + std::to_string(row) + "_" + std::to_string(column); }

// A cell of the table, placed by keysPlaces.
platform::UiText& cell(platform::SceneObject& page, int row, int column, const std::string& text,
                       platform::Color colour) {
  return label(page, cellName(row, column), text, KeysTable{}.fontSize, anchor::kTopLeft, {}, {}, colour,
               Align::MiddleLeft);
}

platform::UiText& localisedCell(platform::SceneObject& page, int row, int column, const char* key,
                                platform::Color colour) {
  platform::UiText& text = cell(page, row, column, "", colour);
  text.object().add<LocalLanguageController>(std::string(key));
  return text;
}

}  // namespace

platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number) {
  platform::SceneObject& page = panel(dialog, "Tip_" + std::to_string(number), anchor::kCenter, {}, {});
  platform::UiText& heading = label(page, "Heading", "", 32, anchor::kTop, {}, {}, palette::kText, Align::MiddleLeft);
  heading.object().add<LocalLanguageController>(std::string("keys_title"));
  heading.bold = true;
  localisedCell(page, 0, 1, "keys_keyboard", palette::kTextSecondary).bold = true;
  localisedCell(page, 0, 2, "keys_gamepad", palette::kTextSecondary).bold = true;
  int row = 1;
  for (const KeyRow& r : keyRows()) {
    localisedCell(page, row, 0, r.action, palette::kText);
    cell(page, row, 1, r.keyboard, palette::kText).bold = true;
    cell(page, row, 2, r.gamepad, palette::kText).bold = true;
    ++row;
  }
  return page;
}

std::vector<card_fit::Place> keysPlaces(const std::string& page, const KeysTable& table) {
  const float width = table.columns[0] + table.columns[1] + table.columns[2];
  std::vector<card_fit::Place> places = {{page + "/Heading", anchor::kTop, {0, -table.headingHeight / 2},
                                          {width, table.headingHeight}, 1, table.headingHeight * 0.66f}};
  for (int row = 0; row < rowCount(); ++row) {
    const float y = table.headingHeight + table.rowHeight * (static_cast<float>(row) + 0.5f);
    float x = 0;
    for (int column = 0; column < 3; ++column) {
      const float w = table.columns[column];
      if (row > 0 || column > 0) {
        places.push_back({page + "/" + cellName(row, column), anchor::kTopLeft, {x + w / 2, -y},
                          {w - 12, table.rowHeight}, 1, table.fontSize});
      }
      x += w;
    }
  }
  return places;
}

}  // namespace scenes

#include "scenes/help_keys_page.h"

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

constexpr float kHeadingHeight = 48;
constexpr float kRowHeight = 32;
constexpr float kFontSize = 20;
// The columns' widths: the action, the keyboard's keys, the pad's buttons.
constexpr float kColumns[] = {500, 260, 200};

// A cell of the table: column `column` of row `row` (row 0 is the column headings).
platform::UiText& cell(platform::SceneObject& page, int row, int column, const std::string& text,
                       platform::Color colour) {
  float x = 0;
  for (int c = 0; c < column; ++c) x += kColumns[c];
  const float width = kColumns[column];
  const float y = kHeadingHeight + kRowHeight * (static_cast<float>(row) + 0.5f);
  return label(page, "Row_" + std::to_string(row) + "_" + std::to_string(column), text, kFontSize, anchor::kTopLeft,
               {x + width / 2, -y}, {width - 12, kRowHeight}, colour, Align::MiddleLeft);
}

platform::UiText& localisedCell(platform::SceneObject& page, int row, int column, const char* key,
                                platform::Color colour) {
  platform::UiText& text = cell(page, row, column, "", colour);
  text.object().add<LocalLanguageController>(std::string(key));
  return text;
}

}  // namespace

platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number, platform::Vec2 offset,
                                     platform::Vec2 size) {
  platform::SceneObject& page = panel(dialog, "Tip_" + std::to_string(number), anchor::kCenter, offset, size);
  platform::UiText& heading = label(page, "Heading", "", 32, anchor::kTop, {0, -kHeadingHeight / 2},
                                    {size.x, kHeadingHeight}, palette::kText, Align::MiddleLeft);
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

}  // namespace scenes

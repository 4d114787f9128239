// The help dialog's page of keys: what each key and gamepad button does on the board, as a table
// of a localised action beside the keyboard's and the pad's keys, named as printed on them. Each
// row is as tall as its longest text wraps to; the rows scroll when they outgrow the page.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "screens/card_fit.h"

namespace scenes {

// The table's measures in the dialog's design units: the heading's height, the smallest row's,
// the room between two rows, the font size of the cells and the widths of the three columns (the
// action, the keyboard, the pad). The rows' list takes the page under the heading, its scroll bar
// at the page's right edge.
struct KeysTable {
  float headingHeight = 48;
  float rowHeight = 24;
  float rowSpacing = 0;
  float fontSize = 20;
  float columns[3] = {500, 260, 190};
};

// The page "Tip_<number>" of the dialog; CardFitter puts its parts where keysPlaces says and
// arrangeKeys sizes its rows.
platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number);

// Where the heading, the rows' list and its scroll bar of the page at `page` (its path in the
// dialog) go for `table` on a page of `pageSize`.
std::vector<card_fit::Place> keysPlaces(const std::string& page, const KeysTable& table, platform::Vec2 pageSize);

// Sizes the rows of `page` (built by buildKeysPage) for `table` at `pixelsPerUnit` window pixels
// per design unit.
void arrangeKeys(platform::SceneObject& page, const KeysTable& table, float pixelsPerUnit);

}  // namespace scenes

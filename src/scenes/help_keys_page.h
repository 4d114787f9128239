// The help dialog's page of keys: what each key and gamepad button does on the board, as a table
// of a localised action beside the keyboard's and the pad's keys, named as printed on them.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "screens/card_fit.h"

namespace scenes {

// The table's measures in the dialog's design units: the heading's height, each row's, the font
// size of the cells and the widths of the three columns (the action, the keyboard, the pad).
struct KeysTable {
  float headingHeight = 48;
  float rowHeight = 32;
  float fontSize = 20;
  float columns[3] = {500, 260, 200};
};

// The page "Tip_<number>" of the dialog; CardFitter puts it and its cells where keysPlaces says.
platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number);

// Where the heading and the cells of the page at `page` (its path in the dialog) go for `table`.
std::vector<card_fit::Place> keysPlaces(const std::string& page, const KeysTable& table);

}  // namespace scenes

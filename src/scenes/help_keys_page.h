// The help dialog's page of keys: what each key and gamepad button does on the board, as a table
// of a localised action beside the keyboard's and the pad's keys, named as printed on them.
#pragma once

#include <string>

#include "platform/scene.h"

namespace scenes {

// The page "Tip_<number>" of the dialog, `size` large, centred `offset` from the dialog's centre.
platform::SceneObject& buildKeysPage(platform::SceneObject& dialog, int number, platform::Vec2 offset,
                                     platform::Vec2 size);

}  // namespace scenes

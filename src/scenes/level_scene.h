// The level select screen "level": the scrolling list of the chosen order's levels, the
// preview of the selected one and the play button.
#pragma once

namespace scenes {

void registerLevelScene();

}  // namespace scenes

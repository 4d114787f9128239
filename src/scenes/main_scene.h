// The play scene "main": the board on the left, the free panel on the right between a top strip
// (back, level header, help) and a bottom strip (hint, eye, colour, clear), the win overlay, the
// rate prompt and the help panel.
#pragma once

namespace scenes {

void buildMainScene();
void registerMainScene();

}  // namespace scenes

// The level editor scene "editor": the level files of one order as a scrolling list of level
// icons in the parity view, and the controls to reorder, edit, mark, load and save them.
#pragma once

namespace scenes {

void registerEditorScene();
// The order (3, 4 or 5) the next "editor" scene opens with: the game's board order.
void openEditor(int order);

}  // namespace scenes

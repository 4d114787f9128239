// What the system says about its look: whether it prefers dark colours. The browser's page and
// the desktop's appearance setting report it here as it changes; the game asks and is told of a
// change. SDL-free, so the game's state reads it without the engine.
#pragma once

#include <functional>

namespace platform {

// False until something reports a preference for dark colours.
bool systemPrefersDark();
// Records the system's preference; a change calls the listener (on the caller's thread, which is
// the frame loop's).
void reportSystemPrefersDark(bool dark);
// The one listener of changes for this run (an empty function removes it).
void onSystemAppearanceChange(std::function<void()> listener);

}  // namespace platform

// Draws the current frame into the back buffer: world sprites and labels, then the UI.
#pragma once

namespace platform {

// Lays out the UI, then draws everything (it does not present).
void drawFrame();
// Frees every cached texture and font (the window is going away).
void releaseRenderCaches();

}  // namespace platform

// Draws the current frame into the back buffer (world sprites and labels, then the UI) and shows it.
#pragma once

namespace platform {

// Whether the still part of the frame comes from the cached layer or is drawn afresh (the same
// pixels either way).
enum class LayerUse { Cached, Afresh };

// Lays out the UI, then draws everything (it does not present).
void drawFrame(LayerUse use = LayerUse::Cached);
// Shows what was drawn since the last present: the rectangles that changed, or the whole window.
void presentFrame();
// Frees every cached texture and font (the window is going away).
void releaseRenderCaches();

}  // namespace platform

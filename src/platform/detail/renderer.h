// Draws the current frame into the back buffer (world sprites and labels, then the UI) and shows it.
#pragma once

namespace platform {

// Whether a frame is drawn only where it differs from what the window's surface holds, or whole
// into the renderer's current output (the same pixels either way).
enum class FrameScope { Changes, Whole };

// Lays out the UI, then draws the frame (it does not present).
void drawFrame(FrameScope scope = FrameScope::Changes);
// Shows what was drawn since the last present: the rectangles that changed, or the whole window.
void presentFrame();
// Frees every cached texture and font (the window is going away).
void releaseRenderCaches();

}  // namespace platform

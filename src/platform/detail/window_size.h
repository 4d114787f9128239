// The window's size as the layout sees it: window pixels ("points" on hi-DPI screens, where the
// pointer lives) and the render output's pixels per window pixel.
#pragma once

namespace platform {

struct WindowSize {
  float width = 1280;
  float height = 720;
  float pixelRatio = 1;  // render output pixels per window pixel
};

// The running engine's; the default size while it is stopped.
WindowSize windowSizeInPoints();
// Set by the engine when the window opens or changes size.
void setWindowSize(WindowSize size);

}  // namespace platform

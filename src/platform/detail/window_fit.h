// After a fullscreen switch and on every size event the layout takes the size the window really
// has, never more than the renderer's largest texture (texture_bound.h). Under X without a window manager a fullscreen request changes nothing on the screen while
// SDL takes the window for the size of the screen: the request is taken back, SDL is told the
// window's real size, and the layout follows that.
#pragma once

namespace platform {

void settleWindowSize();
// Tells the window manager the window's largest size: the renderer's largest texture.
void limitWindowToTheLargestTexture();

}  // namespace platform

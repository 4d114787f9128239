// After a fullscreen switch and on every size event the layout takes the size the window really
// has. Under X without a window manager a fullscreen request changes nothing on the screen while
// SDL takes the window for the size of the screen: the request is taken back, SDL is told the
// window's real size, and the layout follows that.
#pragma once

namespace platform {

void settleWindowSize();

}  // namespace platform

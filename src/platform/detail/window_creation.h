// Opens the game's window once, with the flags of the renderer it will draw with, and that
// renderer (see renderer_choice.h for which one).
#pragma once

#include <string>

namespace platform {

// Sets engineState().window and .renderer; false (nothing left open) when either fails.
bool openWindowAndRenderer(const std::string& title, int width, int height, bool headless);

}  // namespace platform

// What the engine asks of the page around the browser build (web_page.cpp, web/page.js).
#pragma once

namespace platform {

// Whether the browser lets the page go fullscreen (a phone's browser may not).
bool pageOffersFullscreen();
// The whole page fullscreen, or back; the canvas follows its box as at any other resize.
void askPageForFullscreen(bool on);
bool pageIsFullscreen();

}  // namespace platform

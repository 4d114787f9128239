// Turns SDL's events into the frame loop's input events and window reactions.
#pragma once

#include <SDL.h>

namespace platform {

// Handles one SDL event: keys, gamepads and the pointer go to the input queue, window changes ask for a frame,
// focus loss and going to the background pause audio, F11 and Alt+Enter toggle fullscreen, a quit request ends the loop.
void handleSdlEvent(const SDL_Event& event);
// Every event waiting in SDL's queue.
void pumpSdlEvents();
// SDL's text input on or off (setTextTyping): while on, SDL sends the text of key presses.
void startSystemTextInput(bool on);

}  // namespace platform

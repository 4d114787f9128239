// The browser build's data that comes after the start screen (the music and most effects):
// web/page.js writes the files into the shipped data folder, then tells the game here.
#include <emscripten.h>

#include "audio/audio_manager.h"

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_late_data_arrived() { AudioManager::Instance().clipsArrived(); }

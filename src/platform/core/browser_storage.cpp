#include "platform/core/browser_storage.h"

#include <emscripten.h>

namespace platform {

// The page's velmoraStorage (web/velmora.js) owns the timer and the copy.
void scheduleBrowserStorageSync() {
  EM_ASM({
    if (Module.velmoraStorage) Module.velmoraStorage.scheduleSync();
  });
}

}  // namespace platform

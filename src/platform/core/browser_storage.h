// The browser build keeps the player's folder in IndexedDB: the page mounts it and loads it before
// the game starts (web/velmora.js), and every write the game makes is copied back soon after.
#pragma once

namespace platform {

// Copies the player's folder back to IndexedDB within a second; several writes in that second
// share one copy. Logs once when the browser cannot keep it (a private window).
void scheduleBrowserStorageSync();

}  // namespace platform

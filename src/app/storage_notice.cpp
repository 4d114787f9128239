// The browser build's notice that this window keeps no progress (a private window), in the game's
// language: web/page.js asks for it once, when the start screen is up.
#include <emscripten.h>

#include <string>

#include "i18n/language_manager.h"

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_tell_storage_lost() {
  const std::string text = LanguageManager::Instance().getStringByKey("progress_not_kept");
  EM_ASM({
    if (Module.velmoraPage) Module.velmoraPage.showNotice(UTF8ToString($0));
  }, text.c_str());
}

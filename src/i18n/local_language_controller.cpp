#include "i18n/local_language_controller.h"

#include "platform/ui.h"

void LocalLanguageController::awake() {
  // Its own text first, then the first among its children; inactive children count, so a label
  // shown later is already localised.
  if (auto* text = object().getInChildren<platform::UiText>(true)) {
    const LanguageManager& texts = LanguageManager::Instance();
    text->text = mKey.empty() ? texts.getStringByEnumValue(strEnumID) : texts.getStringByKey(mKey);
  }
}

#include "screens/share_intent.h"

#include "i18n/language_manager.h"
#include "platform/engine.h"
#include "screens/notice.h"

namespace share {

namespace {
DesktopActivity desktopActivity;
Activity* activity = &desktopActivity;
}  // namespace

std::string Intent::extra(const std::string& key) const {
  for (const auto& [k, v] : extras_) {
    if (k == key) return v;
  }
  return {};
}

void DesktopActivity::startActivity(const Intent& intent) {
  if (intent.action() != ACTION_SEND || intent.type() != "text/plain") return;
  if (!platform::setClipboardText(intent.extra(EXTRA_TEXT))) return;
  Notice::show(linkCopiedText());
}

Activity* currentActivity() { return activity; }
void setCurrentActivity(Activity* a) { activity = a; }

std::string linkCopiedText() { return LanguageManager::Instance().getStringByKey("link_copied"); }

}  // namespace share

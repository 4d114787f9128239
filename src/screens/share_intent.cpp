/*
 * Sends shares through an activity kept for the run: the desktop's, until setCurrentActivity()
 * puts another in its place. The desktop's takes plain-text sends only, passes the text to
 * platform::shareText() and shows a notice if that succeeds.
 */
#include "screens/share_intent.h"

#include "i18n/language_manager.h"
#include "platform/core/run_objects.h"
#include "platform/engine.h"
#include "screens/notice.h"

namespace share {

namespace {

// The activity of this run: each run starts with the desktop's.
struct RunActivity {
  DesktopActivity desktop;
  // Points into this same object, so a RunActivity must not be copied or moved: the copy would
  // point at the first one's desktop.
  Activity* current = &desktop;
};

RunActivity& runActivity() {
  if (RunActivity* kept = platform::findRunObject<RunActivity>()) return *kept;
  return platform::keepForRun(std::make_unique<RunActivity>());
}

}  // namespace

std::string Intent::extra(const std::string& key) const {
  for (const auto& [k, v] : extras_) {
    if (k == key) return v;
  }
  return {};
}

void DesktopActivity::startActivity(const Intent& intent) {
  if (intent.action() != ACTION_SEND || intent.type() != "text/plain") return;
  if (!platform::shareText(intent.extra(EXTRA_TEXT))) return;
  const std::string text = intent.extra(EXTRA_TEXT);
  Notice::show(text.starts_with("http") ? linkCopiedText()
                                        : LanguageManager::Instance().getStringByKey("code_copied"));
}

Activity* currentActivity() { return runActivity().current; }
// Only the pointer is kept, so the activity must outlive its use here.
void setCurrentActivity(Activity* a) { runActivity().current = a; }

std::string linkCopiedText() { return LanguageManager::Instance().getStringByKey("link_copied"); }

}  // namespace share

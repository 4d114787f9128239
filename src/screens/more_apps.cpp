#include "screens/more_apps.h"

#include "i18n/language_manager.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "screens/notice.h"
#include "screens/share_intent.h"
#include "screens/store_links.h"

namespace {

// The browser comes up a moment later, or not in front: a notice says the click was heard. Where
// no opener can take the link, it goes on the clipboard for the player to paste.
void openLink(const char* url) {
  if (MoreApps::urlOpener(url)) {
    Notice::show(LanguageManager::Instance().getStringByKey("link_opening"));
    return;
  }
  if (platform::setClipboardText(url)) Notice::show(share::linkCopiedText());
}

void sendText(const std::string& text) {
  share::Intent intent;
  intent.setAction(share::ACTION_SEND);
  intent.setType("text/plain");
  intent.putExtra(share::EXTRA_SUBJECT, store_links::kProductName);
  intent.putExtra(share::EXTRA_TITLE, store_links::kProductName);
  intent.putExtra(share::EXTRA_TEXT, text);
  share::Activity* activity = share::currentActivity();
  platform::log("share from " + (activity ? activity->name() : std::string("no activity")));
  if (activity) activity->startActivity(intent);
}

}  // namespace

std::function<bool(const std::string& url)> MoreApps::urlOpener = platform::openUrl;

void MoreApps::GoToMoreApps() { openLink(store_links::kMakerPage); }
void MoreApps::GoToRatePage() { openLink(store_links::kGamePage); }
void MoreApps::GoToOrrinfellPage() { openLink(store_links::kOrrinfellPage); }
void MoreApps::GoToSablewickPage() { openLink(store_links::kSablewickPage); }
void MoreApps::GoToCardelunePage() { openLink(store_links::kCardelunePage); }

void MoreApps::share() { sendText(store_links::kGamePage); }

// In the browser, a link to the page that opens the board (#b=CODE); on the desktop the code.
void MoreApps::shareCode(const std::string& code) {
  const std::string page = platform::pageAddress();
  sendText(page.empty() ? code : page + "#b=" + code);
}

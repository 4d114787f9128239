#include "screens/unsaved_run_notice.h"

#include "i18n/language_manager.h"
#include "platform/core/log.h"
#include "screens/notice.h"

void UnsavedRunNotice::showOnTheFirstScreen() {
  platform::SceneObject& holder = platform::createObject("UnsavedRunNotice");
  holder.add<UnsavedRunNotice>();
  holder.keepAcrossScenes();
}

void UnsavedRunNotice::start() { startRoutine("showUnsavedRunNotice", showAfterTheSceneChange()); }

// The first screen is built at the end of the frame that asked for it.
platform::Routine UnsavedRunNotice::showAfterTheSceneChange() {
  co_await platform::nextFrame();
  Notice::show(LanguageManager::Instance().getStringByKey("progress_not_saved"), kShowSeconds);
  platform::log("notice shown: progress is not saved this run");
  object().destroy();
}

/*
 * Polls until unkept progress is noted outside the boot scene, then shows and logs the notice
 * once, with mTold blocking repeats.
 */
#include "screens/unkept_progress_notice.h"

#include "game/unkept_progress.h"
#include "i18n/language_manager.h"
#include "platform/core/log.h"
#include "screens/notice.h"

void UnkeptProgressNotice::update() {
  if (mTold || !progressNotKept() || platform::currentSceneName() == "boot") return;
  mTold = true;
  Notice::show(LanguageManager::Instance().getStringByKey("progress_not_saved"), kShowSeconds);
  platform::log("notice shown: progress is not saved this run");
}

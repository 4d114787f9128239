/*
 * Asks the running game to come forward and falls back to a message box when it does not, logging
 * each outcome and returning the same status on every path.
 */
#include "app/second_start.h"

#include "i18n/language_table.h"
#include "platform/core/log.h"
#include "platform/core/raise_call.h"
#include "platform/engine.h"

namespace {

// In the player's language, read straight from the shipped tables: the engine does not run.
void tellThePlayer() {
  platform::log("telling the player in a message box where there is a display");
  if (platform::showErrorMessage(shippedText("app_name"), shippedText("already_running"))) {
    platform::log("the player closed the message box");
  } else {
    platform::log("no display for a message box");
  }
}

}  // namespace

int endSecondStart(const std::string& folder) {
  platform::log("Velmora is already running on " + folder + "; this start ends with status " +
                std::to_string(kAlreadyRunningStatus));
  // Only `answer` steers what follows; `detail` is used for the log line of NoAnswer.
  const platform::RaiseReply reply = platform::callToRaise(folder);
  switch (reply.answer) {
    case platform::RaiseAnswer::Raised:
      platform::log("the running game brings its window forward");
      return kAlreadyRunningStatus;
    case platform::RaiseAnswer::CannotRaise:
      platform::log("the running game cannot bring its window forward here");
      break;
    case platform::RaiseAnswer::NoAnswer:
      platform::log("no answer from the running game: " + reply.detail);
      break;
  }
  // CannotRaise and NoAnswer both break out to here, while Raised has already returned, so no box
  // appears once the window has come forward.
  tellThePlayer();
  return kAlreadyRunningStatus;
}

/*
 * Hands the text to playBoardCode, which opens the board itself; only a fault comes back here, to
 * be logged and then shown as a notice over the start scene.
 */
#include "screens/address_code.h"

#include <string>

#include "platform/core/log.h"
#include "platform/scene.h"
#include "screens/board_code_sentence.h"
#include "screens/board_opening.h"
#include "screens/notice.h"

namespace {

constexpr float kSentenceSeconds = 5;  // a sentence to read, longer than a notice's word or two

}  // namespace

void openAddressCode(std::string_view code) {
  const std::optional<BoardCodeFault> fault = playBoardCode(code);
  if (!fault) return;
  platform::log("the page's address holds no board code: " + std::string(boardCodeFaultText(*fault)));
  // On the start scene already, it is not loaded again.
  if (platform::currentSceneName() != "start") platform::loadScene("start");
  Notice::show(boardCodeSentence(*fault), kSentenceSeconds);
}

/*
 * Turns a board code fault into a sentence by mapping it to a string key and looking that key up
 * through LanguageManager.
 */
#include "screens/board_code_sentence.h"

#include "i18n/language_manager.h"

namespace {

const char* keyOf(BoardCodeFault fault) {
  switch (fault) {
    case BoardCodeFault::TooLong: return "code_fault_too_long";
    case BoardCodeFault::BadCharacter: return "code_fault_bad_character";
    case BoardCodeFault::WrongLength: return "code_fault_wrong_length";
    case BoardCodeFault::BadOrder: return "code_fault_bad_order";
    case BoardCodeFault::BadCheck: return "code_fault_bad_check";
    case BoardCodeFault::BadNumbers: return "code_fault_bad_numbers";
    case BoardCodeFault::NotMagic: return "code_fault_not_magic";
    case BoardCodeFault::NoBlank: return "code_fault_no_blank";
  }
  // A value that matches no case still gets a key, so the function cannot run off its end.
  return "code_fault_bad_character";
}

}  // namespace

std::string boardCodeSentence(BoardCodeFault fault) { return LanguageManager::Instance().getStringByKey(keyOf(fault)); }

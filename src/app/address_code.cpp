// The browser build's board code from the page's address: web/page.js reads #b=CODE at the start
// screen and on each change of the address, keeps only letters, digits and dashes, and calls
// this; the text is taken cut one past the longest a code reader looks at, so a longer one reads
// as too long.
#include <emscripten.h>

#include "rules/board_code.h"
#include "screens/address_code.h"

extern "C" EMSCRIPTEN_KEEPALIVE void velmora_open_address_code() {
  char code[kMaxBoardCodeInput + 2] = {};
  EM_ASM({ stringToUTF8(Module.velmoraPage ? Module.velmoraPage.addressCode() : "", $0, $1); }, code, sizeof code);
  openAddressCode(code);
}

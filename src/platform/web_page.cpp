// What the page around the browser build asks of the game (web/page.js calls these), and the
// page's services the game uses: the clipboard, the share sheet (SDL opens links in a new tab) and
// the message when the game cannot start.
#include <emscripten.h>

#include <string>

#include "platform/core/log.h"
#include "platform/core/system_appearance.h"
#include "platform/engine.h"
#include "platform/reader_page.h"
#include "platform/scene.h"
#include "platform/ui.h"

#include "browser_page.h"
#include "frame_pass.h"
#include "input_queue.h"

extern "C" {

// The browser's back button or the phone's back gesture: the game's back key.
EMSCRIPTEN_KEEPALIVE void velmora_back() {
  platform::queueInput({.kind = platform::InputEvent::Kind::KeyDown, .key = platform::Key::Back});
  platform::queueInput({.kind = platform::InputEvent::Kind::KeyUp, .key = platform::Key::Back});
  platform::requestFrame();
  platform::wakeFrameLoop();
}

// A "?" typed, as the page reads it from the key pressed (SDL's text input is off).
EMSCRIPTEN_KEEPALIVE void velmora_question() {
  platform::queueTypedText("?");
  platform::wakeFrameLoop();
}

// The page has text pasted (its paste event, or the clipboard read for askToPaste): the game takes
// it, cut to kMaxPastedBytes.
EMSCRIPTEN_KEEPALIVE void velmora_pasted() {
  char text[platform::kMaxPastedBytes + 1] = {};
  EM_ASM({ stringToUTF8(Module.velmoraPage ? Module.velmoraPage.takePasted() : "", $0, $1); }, text, sizeof text);
  platform::queuePastedText(text);
  platform::wakeFrameLoop();
}

// The page's answer to readSystemAppearance(), and again on each change of prefers-color-scheme.
EMSCRIPTEN_KEEPALIVE void velmora_prefers_dark(int dark) {
  platform::reportSystemPrefersDark(dark != 0);
  platform::requestFrame();
  platform::wakeFrameLoop();
}

// A line for the game's log from the page (storage, downloads).
EMSCRIPTEN_KEEPALIVE void velmora_log(const char* line) { platform::log(line); }

// A part of the reader's mirror activated (platform/reader_page.h): a tap at (x, y) in window
// points, as a finger's would be.
EMSCRIPTEN_KEEPALIVE void velmora_reader_tap(float x, float y) {
  platform::queueInput({.kind = platform::InputEvent::Kind::PointerMove, .screen = {x, y}});
  platform::queueInput({.kind = platform::InputEvent::Kind::PointerDown, .screen = {x, y}});
  platform::queueInput({.kind = platform::InputEvent::Kind::PointerUp, .screen = {x, y}});
  platform::requestFrame();
  platform::wakeFrameLoop();
}

// The reader's focus went to a cell (tile 0) or to a free tile (tile 1) of the board: the keys'
// focus ring follows it.
EMSCRIPTEN_KEEPALIVE void velmora_reader_focus(int tile, int index) {
  platform::setReaderFocus({.tile = tile != 0, .index = index});
  platform::requestFrame();
  platform::wakeFrameLoop();
}

// For the browser test: every button the player can press now, one a line, its name and its rect
// as laid out last (left, top, width, height in window points: the page's CSS pixels).
EMSCRIPTEN_KEEPALIVE const char* velmora_buttons() {
  static std::string lines;
  lines.clear();
  for (const platform::UiButton* button : platform::findAll<platform::UiButton>()) {
    const platform::SceneObject& object = button->object();
    const platform::UiRect* rect = object.get<platform::UiRect>();
    if (!rect || !object.activeInHierarchy()) continue;
    const platform::Rect r = rect->screenRect();
    lines += object.name() + ' ' + std::to_string(r.x) + ' ' + std::to_string(r.y) + ' ' + std::to_string(r.w) + ' ' +
             std::to_string(r.h) + '\n';
  }
  return lines.c_str();
}

}  // extern "C"

namespace platform {

bool setClipboardText(const std::string& text) {
  return EM_ASM_INT({ return Module.velmoraPage && Module.velmoraPage.copy(UTF8ToString($0)) ? 1 : 0; },
                    text.c_str()) != 0;
}

// The caller has logged the message; the page says it in words for a player of the browser build.
bool showErrorMessage(const std::string&, const std::string&) {
  EM_ASM({
    if (Module.velmoraPage) Module.velmoraPage.cannotStart();
  });
  return true;
}

bool pageOffersFullscreen() {
  return EM_ASM_INT({ return Module.velmoraPage && Module.velmoraPage.fullscreenOffered() ? 1 : 0; }) != 0;
}

void askPageForFullscreen(bool on) {
  EM_ASM({
    if (Module.velmoraPage) Module.velmoraPage.setFullscreen($0 !== 0);
  }, on ? 1 : 0);
}

bool pageIsFullscreen() { return EM_ASM_INT({ return document.fullscreenElement ? 1 : 0; }) != 0; }

void askToPaste() {
  if (!textTyping()) return;
  EM_ASM({
    if (Module.velmoraPage) Module.velmoraPage.readClipboard();
  });
}

std::string pageAddress() {
  constexpr int kMaxAddressBytes = 1024;
  char address[kMaxAddressBytes + 1] = {};
  const int fits = EM_ASM_INT({
    const address = location.href.split("#")[0];
    if (lengthBytesUTF8(address) > $1) return 0;
    stringToUTF8(address, $0, $1 + 1);
    return 1;
  }, address, kMaxAddressBytes);
  return fits ? address : "";
}

bool shareText(const std::string& text) {
  return EM_ASM_INT({ return Module.velmoraPage && Module.velmoraPage.shareOrCopy(UTF8ToString($0)) ? 1 : 0; },
                    text.c_str()) != 0;
}

}  // namespace platform

/*
 * In the browser build, passes screen descriptions to the page and its focus reports back to the
 * game; elsewhere descriptions are dropped and no report comes.
 */
#include "platform/reader_page.h"

#include <utility>

#include "engine_state.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
bool readerListening() { return true; }
#else
// With no current engine the answer is false.
bool readerListening() {
  const EngineState* engine = currentEngine();
  return engine && engine->readerListening;
}
#endif

#ifdef __EMSCRIPTEN__
namespace {
std::optional<ReaderFocus> moved;  // the page's one report between two frames
}  // namespace

// Taking the report empties the slot, so it is handed over once; a newer report overwrites one not
// yet taken.
std::optional<ReaderFocus> takeReaderFocus() { return std::exchange(moved, std::nullopt); }

void setReaderFocus(ReaderFocus focus) { moved = focus; }

void describeForReader(const std::string& description) {
  EM_ASM({
    if (window.velmoraReader) window.velmoraReader.describe(UTF8ToString($0));
  }, description.c_str());
}
#else
std::optional<ReaderFocus> takeReaderFocus() { return std::nullopt; }

void setReaderFocus(ReaderFocus) {}

void describeForReader(const std::string&) {}
#endif

}  // namespace platform

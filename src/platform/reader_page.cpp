#include "platform/reader_page.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace platform {

#ifdef __EMSCRIPTEN__
void describeForReader(const std::string& description) {
  EM_ASM({
    if (window.velmoraReader) window.velmoraReader.describe(UTF8ToString($0));
  }, description.c_str());
}
#else
void describeForReader(const std::string&) {}
#endif

}  // namespace platform

/*
 * Sets an environment variable on construction, on Linux only and if it is absent, and unsets it
 * on destruction if set here.
 */
#include "compose_table.h"

#include <stdlib.h>

namespace platform {

namespace {
constexpr const char* kVariable = "XCOMPOSEFILE";
}  // namespace

EmptyComposeTable::EmptyComposeTable() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
  set_ = getenv(kVariable) == nullptr && setenv(kVariable, "/dev/null", 0) == 0;
#endif
}

EmptyComposeTable::~EmptyComposeTable() {
  if (set_) unsetenv(kVariable);
}

}  // namespace platform

#include "platform/core/log.h"

#include <cstdio>
#include <string>

#include "platform/core/context_parts.h"

namespace platform {

void log(std::string_view line) {
  if (ContextParts* parts = currentContextParts(); parts && parts->logSink) {
    parts->logSink(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logOnce(std::string_view key, std::string_view line) {
  ContextParts* parts = currentContextParts();
  if (!parts || parts->loggedOnce.insert(std::string(key)).second) log(line);
}

void forgetLoggedOnce() {
  if (ContextParts* parts = currentContextParts()) parts->loggedOnce.clear();
}

void setLogSink(LogSink sink) { requiredContextParts("setLogSink").logSink = std::move(sink); }

}  // namespace platform

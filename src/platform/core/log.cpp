#include "platform/core/log.h"

#include <cstdio>
#include <string>

#include "platform/core/session_parts.h"

namespace platform {

void log(std::string_view line) {
  if (SessionParts* parts = currentSessionParts(); parts && parts->logSink) {
    parts->logSink(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logOnce(std::string_view key, std::string_view line) {
  SessionParts* parts = currentSessionParts();
  if (!parts || parts->loggedOnce.insert(std::string(key)).second) log(line);
}

void forgetLoggedOnce() {
  if (SessionParts* parts = currentSessionParts()) parts->loggedOnce.clear();
}

void setLogSink(LogSink sink) { requiredSessionParts("setLogSink").logSink = std::move(sink); }

}  // namespace platform
